#pragma once
// The command menus of the field window and the status page.

namespace morak {

class Game;

// Wires every command frame's click action into the field window.
void installMenus(Game& game);

void HomeMenuClick(Game& game, int index);     // frame 0, lbl_Menu
void FieldMenuClick(Game& game, int index);    // frame 4, lbl_Menu5
void StatusPagerClick(Game& game, int index);  // frame 2, lbl_Menu3
// Draws the status page of member StatusPage with the member's portrait.
void SetStatus(Game& game);
// Opens the slot chooser in load (false) or save (true) mode from a menu.
void OpenSlotChooser(Game& game, bool save);
// The equipment frame's opening step: the plain view, no portrait.
void OpenEquipment(Game& game);

}  // namespace morak
