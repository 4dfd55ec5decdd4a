// Messaging: the push-messaging part of the analytics client. Subscribers hear of the
// device's registration token and of arriving messages, on a later frame. The simulated
// device registers on the first token subscriber; tests and tools push messages in.
// A token is secret: it is handed to subscribers only, never logged nor stored.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/main_thread_queue.h"

namespace sdk {

struct MessagingMessage {
  std::string From;  // the sender
  std::string MessageId;
  std::vector<std::pair<std::string, std::string>> Data;
  std::string NotificationTitle;
  std::string NotificationBody;
};

struct MessagingOptions {
  bool AutoRegister = true;     // issue a token when the first token subscriber arrives
  int RegistrationFrames = 1;   // frames until the token arrives (at least 1)
};

class Messaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const MessagingMessage& message)>;

  static Messaging& Get();

  void Configure(const MessagingOptions& options) { _options = options; }

  // Subscriptions; the ids remove them again. A token subscriber added after the device
  // registered gets the current token on the next frame.
  int AddTokenReceivedHandler(TokenHandler handler);
  void RemoveTokenReceivedHandler(int id);
  int AddMessageReceivedHandler(MessageHandler handler);
  void RemoveMessageReceivedHandler(int id);

  // The device side: a new registration token, or a message arriving. Both reach the
  // subscribers on the next frame; each is recorded in analytics.sqlite (table
  // "messaging_events"), a token only as the fact that one arrived.
  void ReceiveToken(const std::string& token);
  void ReceiveMessage(const MessagingMessage& message);

  bool HasToken() const { return !_token.empty(); }

  Messaging();

 private:
  void ApplyToken(const std::string& token);  // store, record, tell every subscriber
  void Record(const char* kind, const MessagingMessage* message);
  static std::string NewToken();

  MessagingOptions _options;
  std::string _token;
  bool _registering = false;
  int _nextId = 1;
  std::map<int, TokenHandler> _tokenHandlers;
  std::map<int, MessageHandler> _messageHandlers;
  engine::MainThreadQueue _queue{"Messaging"};
};

}  // namespace sdk
