// Where a text sits against its box or anchor point; shared by world texts (TextMesh) and
// UI texts (Text), so code that uses both sees one type.
#pragma once

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

}  // namespace engine
