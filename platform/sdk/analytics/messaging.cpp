/*
 * Simulates device registration and arriving messages, and hands both to subscribers from a queue
 * on a later frame. A token comes either from the registration that a token subscriber starts or
 * from ReceiveToken, and both ways end in ApplyToken. Messages are recorded first and then passed
 * to their handlers. Both kinds of handler draw their ids from one counter, so an id never stands
 * for two subscriptions.
 */
#include "platform/sdk/analytics/messaging.h"

#include <random>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/sdk/event_store/event_store.h"

namespace sdk {

namespace {
const char* kMessagingTable =
    "CREATE TABLE IF NOT EXISTS messaging_events (id INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL, "
    "kind TEXT NOT NULL, sender TEXT, message_id TEXT, data_json TEXT)";
}  // namespace

Messaging& Messaging::Get() { return engine::Engine::Get().Subsystem<Messaging>(); }

Messaging::Messaging() { EventStore::Get().EnsureTable(kMessagingTable); }

std::string Messaging::NewToken() {
  // Not from the game's seeded random source: a token must not replay, nor shift the
  // game's own random sequence.
  static const char* digits = "0123456789abcdef";
  std::random_device rd;
  std::string token;
  // The remainder gives one hex digit of 4 bits, so 64 digits make a 256-bit token.
  for (int i = 0; i < 64; ++i) token += digits[rd() % 16];
  return token;
}

int Messaging::AddTokenReceivedHandler(TokenHandler handler) {
  int id = _nextId++;
  _tokenHandlers.emplace(id, std::move(handler));
  if (!_token.empty()) {
    // The id is captured and not the handler, so a handler removed before that frame is not
    // called.
    _queue.Post([this, id] {
      auto it = _tokenHandlers.find(id);
      if (it != _tokenHandlers.end() && it->second) it->second(_token);
    }, 1);
  } else if (_options.AutoRegister && !_registering) {
    // Subscribers that join while the registration is pending do not start a second one;
    // ApplyToken finds them in the map.
    _registering = true;
    _queue.Post([this] {
      _registering = false;
      // A token that came through ReceiveToken in the meantime stays, and no new one replaces it.
      if (_token.empty()) ApplyToken(NewToken());
    }, _options.RegistrationFrames);
  }
  return id;
}

void Messaging::RemoveTokenReceivedHandler(int id) { _tokenHandlers.erase(id); }

int Messaging::AddMessageReceivedHandler(MessageHandler handler) {
  int id = _nextId++;
  _messageHandlers.emplace(id, std::move(handler));
  return id;
}

void Messaging::RemoveMessageReceivedHandler(int id) { _messageHandlers.erase(id); }

void Messaging::ReceiveToken(const std::string& token) {
  // An empty _token means "not registered" throughout this class, so an empty one must not be
  // applied.
  if (token.empty()) return;
  _queue.Post([this, token] { ApplyToken(token); }, 1);
}

void Messaging::ApplyToken(const std::string& token) {
  _token = token;
  Record("token_received", nullptr);
  auto handlers = _tokenHandlers;  // a handler may unsubscribe
  // The loop runs over the copy: a handler removed by an earlier one is still called this time,
  // and one added meanwhile gets its own queued call.
  for (auto& [id, h] : handlers)
    if (h) h(_token);
}

void Messaging::ReceiveMessage(const MessagingMessage& message) {
  _queue.Post([this, message] {
    Record("message_received", &message);
    auto handlers = _messageHandlers;
    for (auto& [id, h] : handlers)
      if (h) h(message);
  }, 1);
}

void Messaging::Record(const char* kind, const MessagingMessage* message) {
  // The last three values stay null for a token row, which has no message.
  std::vector<SqlValue> values{EventStore::Now(), std::string(kind), nullptr, nullptr, nullptr};
  if (message) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (auto& [k, v] : message->Data) data[k] = v;
    values[2] = message->From;
    values[3] = message->MessageId;
    values[4] = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  EventStore::Get().Write(
      "INSERT INTO messaging_events(time, kind, sender, message_id, data_json) VALUES(?1, ?2, ?3, ?4, ?5)", values);
}

}  // namespace sdk
