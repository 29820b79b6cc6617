#pragma once
// Builders of the two editions' settings, and the shorthand their data is
// written in.
#include "core/edition.h"

namespace morak {

Edition makeMainEdition();
Edition makeSideEdition();

namespace scene {
inline SceneLine clear(int wait) {
  return {SceneLine::ClearView, {}, SceneLine::NoText, {}, 0, wait};
}
inline SceneLine clearField(int wait) {
  return {SceneLine::ClearField, {}, SceneLine::NoText, {}, 0, wait};
}
inline SceneLine set(std::string words, int wait) {
  return {SceneLine::None, {}, SceneLine::Set, std::move(words), 0, wait};
}
inline SceneLine add(int breaks, std::string words, int wait) {
  return {SceneLine::None, {}, SceneLine::Append, std::move(words), breaks, wait};
}
// The same line, with the view cleared or a picture shown before it.
inline SceneLine afterClear(SceneLine l) {
  l.action = SceneLine::ClearView;
  return l;
}
inline SceneLine withPicture(std::string picture, SceneLine l) {
  l.action = SceneLine::ShowPicture;
  l.picture = std::move(picture);
  return l;
}
}  // namespace scene

namespace item {
// An item the item frame only describes.
inline ItemEntry kept(std::string text, std::string detail = {}) {
  return {std::move(text), std::move(detail), ItemEntry::Use::None, 0};
}
// One used on the member the player picks, or always on `member`.
inline ItemEntry used(std::string text, std::string detail, ItemEntry::Use use, int member = 0) {
  return {std::move(text), std::move(detail), use, member};
}
}  // namespace item

}  // namespace morak
