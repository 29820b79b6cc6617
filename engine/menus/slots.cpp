// The slot chooser (frame 6): four save slots, in load or save mode, opened
// from both menus, from the title and from the game-over window.
#include <cstdlib>

#include "events/run_event.h"
#include "field/automap.h"
#include "field/map_loader.h"
#include "menus/menus.h"
#include "save/save_game.h"

namespace morak {

namespace {

constexpr const char* kLoadPrompt = "ロードするデータを選択してください";
constexpr const char* kSavePrompt = "データのセーブ先を選択してください";
constexpr int kClose = 4;

// The frame's tag says the mode: "0" loads, any other number saves.
bool saving(FieldWindow& f) { return std::atoi(f.frmMenu(MenuFrame::Slots).tag().c_str()) != 0; }

// What a lost battle or a scene may have left over the view.
void clearOverView(FieldWindow& f) {
  f.frmStatus().hide();
  f.iandW().hide();
  f.setStillVisible(false);
  f.showSceneText(false);
}

void enterLoadedGame(Engine& e, FieldWindow& f) {
  GameState& s = e.state;
  f.Setdata();
  // In map 5 the map to go back to is not in a slot, so there is no saving
  // there, as after the warp that leads in.
  f.setEntryVisible(MenuFrame::FieldMenu, 4, s.SpecialArea != 1);
  if (AutomapWindow* map = e.findPart<AutomapWindow>(); map && map->window().visible()) {
    map->ShowMap();
  }
  if (s.HeroPos == kHomeBase) {
    e.playClick();
    RunEvent(e, s.Area * 10 + s.AreaStep, 1);
    f.show(MenuFrame::Home);
    return;
  }
  f.ReturnFrame = static_cast<int>(MenuFrame::FieldMenu);
  LoadMap(e, mapForState(e.edition, s.Area, s.SpecialArea), kAfterLoad);
  e.playClick();
  f.show(MenuFrame::Movement);
}

void SlotClick(Engine& e, FieldWindow& f, int index) {
  f.setMessage("");
  f.hide(MenuFrame::Slots);
  if (index >= kClose) {
    f.show(static_cast<MenuFrame>(f.ReturnFrame));
    return;
  }
  const int slot = index + 1;
  if (saving(f)) {
    const SlotOutcome saved = SaveGame(e, slot);
    e.playClick();
    f.setMessage(saved.message);
    f.show(e.state.HeroPos == kHomeBase ? MenuFrame::Home : MenuFrame::FieldMenu);
    return;
  }
  if (!slotExists(e, slot)) {
    f.show(MenuFrame::Slots);
    return;
  }
  const SlotOutcome loaded = LoadGame(e, slot);
  if (!loaded.ok) {
    f.setMessage(loaded.message);
    f.show(MenuFrame::Slots);
    return;
  }
  clearOverView(f);
  enterLoadedGame(e, f);
}

// The preview is read anew on every move: nothing is cached.
void SlotHover(Engine& e, FieldWindow& f, int index) {
  if (index >= kClose) return;
  f.setMessage(std::string(saving(f) ? kSavePrompt : kLoadPrompt) + "\r\n\r\n" +
               slotPreview(e, index + 1));
}

}  // namespace

void openSlotChooser(Engine&, FieldWindow& f, MenuFrame from, bool save) {
  f.ReturnFrame = static_cast<int>(from);
  f.hide(from);
  f.frmMenu(MenuFrame::Slots).setTag(save ? "1" : "0");
  f.menuLabel(MenuFrame::Slots, kClose).show();
  f.show(MenuFrame::Slots);
  f.setMessage(save ? kSavePrompt : kLoadPrompt);
}

void openSlotChooserFromTitle(Engine&, FieldWindow& f) {
  // After a lost battle any frame may still be up; only the chooser is.
  for (int i = 0; i < kMenuFrames; ++i) f.hide(static_cast<MenuFrame>(i));
  f.setMessage(kLoadPrompt);
  f.frmMenu(MenuFrame::Slots).setTag("0");
  f.menuLabel(MenuFrame::Slots, kClose).hide();
  f.show(MenuFrame::Slots);
}

void installSlots(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Slots,
                       [&engine, &window](int i) { SlotClick(engine, window, i); });
  window.setMenuHover(MenuFrame::Slots,
                      [&engine, &window](int i) { SlotHover(engine, window, i); });
}

}  // namespace morak
