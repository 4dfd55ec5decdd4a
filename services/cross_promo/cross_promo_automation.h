// Cross promotion's part of the automation protocol: the "crossPromo" field of "state"
// (docs/automation.md, docs/services.md). The program registers it at start.
#pragma once

// "state".crossPromo: {"initialized", "domain", "isOpenPackageDefault",
//   "placements": {placement: {package: record with download_success}},
//   "lists": [{"path", "active", "placement", "received", "cells": [{"package_name",
//   "type", "showing": "image"|"video"|"cover"|"nothing", "videoFrame"}]}],
//   "callbacks": [{"name", "package_name", "placement_id", "type"}]}
void RegisterCrossPromoAutomation();
