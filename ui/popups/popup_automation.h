// Automation commands for the popups: {"do":"show_popup","name":"PopupSetting"} shows a
// popup of the shell by its class name (the way the HUD's buttons do, without them), and
// {"do":"hide_popup","name":...} hides it; both then run one frame.
#pragma once

void RegisterPopupAutomation();
