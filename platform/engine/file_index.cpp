#include "platform/engine/file_index.h"

#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
namespace fs = std::filesystem;

// A folder modified this recently may change again within the same tick of the file
// system's clock without its modification time moving, so it is not listed: each name is
// asked of the file system. Any later change of a settled folder's entries moves that time to the present.
constexpr time_t kSettledSeconds = 2;

struct Listing {
  bool kept = false;  // reusable while the folder's identity and times are these
  dev_t dev = 0;
  ino_t ino = 0;
  timespec mtime{}, ctime{};
  std::unordered_set<std::string> files;  // regular files
  std::unordered_set<std::string> links;  // symbolic links: asked of the file system each time
};

std::mutex g_mutex;

std::unordered_map<std::string, Listing>& Listings() {
  static std::unordered_map<std::string, Listing> listings;
  return listings;
}

// Whether the folder's entries have stood still long enough for a listing to be kept.
bool Settled(const struct stat& st) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec - st.st_mtim.tv_sec > kSettledSeconds;
}

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Current(const Listing& l, const struct stat& st) {
  return l.kept && l.dev == st.st_dev && l.ino == st.st_ino && Same(l.mtime, st.st_mtim) && Same(l.ctime, st.st_ctim);
}

// Lists dir; false when it cannot be read (the caller then asks for the file itself).
bool List(const std::string& dir, const struct stat& st, Listing& out) {
  out = Listing{};
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return false;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return false;
    const fs::directory_entry& e = *it;
    std::error_code typeError;
    if (e.is_symlink(typeError)) out.links.insert(e.path().filename().string());
    else if (e.is_regular_file(typeError)) out.files.insert(e.path().filename().string());
  }
  if (ec) return false;
  out.kept = Settled(st);
  out.dev = st.st_dev;
  out.ino = st.st_ino;
  out.mtime = st.st_mtim;
  out.ctime = st.st_ctim;
  return true;
}

bool AskFileSystem(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}
}  // namespace

int FileIndex::FirstFileIn(const std::string& dir, const std::vector<std::string>& names) {
  static const std::string kWorkingFolder = ".";
  const std::string& folder = dir.empty() ? kWorkingFolder : dir;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return -1;  // no folder, no file in it
  std::lock_guard<std::mutex> lock(g_mutex);
  // A folder still changing is not listed (a listing would answer once and be thrown away):
  // each name is asked of the file system.
  Listing* listing = nullptr;
  if (Settled(st)) {
    listing = &Listings()[folder];
    if (!Current(*listing, st) && !List(folder, st, *listing)) {
      Listings().erase(folder);
      listing = nullptr;
    }
  } else {
    Listings().erase(folder);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    // These name a folder (or nothing), never a file.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) continue;
    bool file = !listing || listing->links.count(name) ? AskFileSystem(fs::path(folder) / name)
                                                        : listing->files.count(name) > 0;
    if (file) return static_cast<int>(i);
  }
  return -1;
}

void FileIndex::Clear() {
  std::lock_guard<std::mutex> lock(g_mutex);
  Listings().clear();
}

}  // namespace engine
