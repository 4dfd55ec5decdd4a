// "CrossPromoPreview": the designers' look at the cross-promotion area outside a result
// popup. It starts the services as the game does (KXMOD, then cross promotion once the
// remote values are in) and shows the area on a popup-like panel, so the promotion server
// named by the remote keys can be checked in a window:
//   build/app/mergebattle --scene CrossPromoPreview --data-dir DIR
#pragma once

namespace content {

void RegisterCrossPromoPreviewScene();

}  // namespace content
