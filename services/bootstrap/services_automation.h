// The start-up's and the remote-configuration store's part of the automation protocol, so
// scripts and end-to-end tests can see what the services settled on. The program
// registers them at start.
#pragma once

// "remote_config" {} -> {"fetch_done": bool, "fetch": {"status", "reason", "fetch_time"},
//   "fields": {each typed field of the store by name}, "custom": {key: value text}}.
//   Fails when the services have not been started.
// "state".services: {"initialized", "session", "day", "firebase_initialized",
//   "fetch_done", "internet"} (null before KXMOD::Initialize).
void RegisterServicesAutomation();
