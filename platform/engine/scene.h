// Scenes: registered builder functions by name, loaded single (replacing every loaded
// scene but the persistent one) or additive, synchronously or in the background with a
// held activation. Objects marked DontDestroyOnLoad live in the persistent scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return _name; }
  int handle() const { return _handle; }
  bool isLoaded() const { return _loaded; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class SceneManager;
  std::string _name;
  int _handle = 0;
  bool _loaded = false;
  bool _persistent = false;
};

enum class LoadSceneMode { Single, Additive };

// A background load. progress climbs to 0.9 and stays there while
// allowSceneActivation is false; then the scene is built, progress is 1 and isDone.
class AsyncOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  bool allowSceneActivation = true;
  // Called once, when the load is done (also when it failed).
  void OnCompleted(std::function<void(AsyncOperation&)> fn);
  bool failed() const { return _failed; }

 private:
  friend class Engine;
  friend class SceneManager;
  std::string _sceneName;
  LoadSceneMode _mode = LoadSceneMode::Single;
  float _progress = 0.0f;
  int _framesLoading = 0;
  bool _done = false;
  bool _failed = false;
  bool _unload = false;
  std::vector<std::function<void(AsyncOperation&)>> _completed;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Content registers its scenes by name; loading an unknown name is an error line.
  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  static std::vector<std::string> RegisteredScenes();

  // Outside a frame the load happens at once; inside a frame it happens at the start of
  // the next one, so no caller is destroyed under its own feet.
  static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  // Moves a root object (and its children) into another loaded scene.
  static bool MoveGameObjectToScene(GameObject* obj, Scene* scene);
  static int sceneCount();  // loaded scenes, the persistent one not counted
  static Scene* GetSceneAt(int index);

  // Raised after every load, with the scene and how it was loaded.
  static int AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> fn);
  static void RemoveSceneLoaded(int id);
  static int AddSceneUnloaded(std::function<void(const std::string&)> fn);
  static void RemoveSceneUnloaded(int id);

  // Frames a background load takes to reach 0.9 (headless runs keep it small).
  static void SetAsyncLoadFrames(int frames);
};

}  // namespace engine
