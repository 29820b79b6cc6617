#pragma once
// The command menus of the field window, one subsystem a file, each wired in
// by its own install function: the home-base menu, the field menu, the status
// pager, equipment, items, the weapon shop, the slot chooser and the movement
// arrows.
#include <string>

#include "core/engine.h"
#include "window/field_window.h"

namespace morak {

void installHomeMenu(Engine& engine, FieldWindow& window);
void installFieldMenu(Engine& engine, FieldWindow& window);
void installStatusPager(Engine& engine, FieldWindow& window);
void installEquipment(Engine& engine, FieldWindow& window);
void installItems(Engine& engine, FieldWindow& window);
void installShop(Engine& engine, FieldWindow& window);
void installSlots(Engine& engine, FieldWindow& window);

// Every menu of the field window, the movement arrows included.
void installMenus(Engine& engine, FieldWindow& window);

// The status page of member StatusPage, opened from a menu that the pager
// returns to.
void openStatus(Engine& engine, FieldWindow& window, MenuFrame from);
// Draws the status page of member StatusPage with the member's portrait.
void SetStatus(Engine& engine, FieldWindow& window);
// The equipment frame, opened from a menu that it returns to.
void openEquipment(Engine& engine, FieldWindow& window, MenuFrame from);
// The item frame, opened from the field menu.
void openItems(Engine& engine, FieldWindow& window);
// The weapon shop, opened from the home-base menu after the shopkeeper's scene.
void openShop(Engine& engine, FieldWindow& window);
// The item frame's page for item ItemSel: its picture, description and count,
// and whether it can be used.
void ShowItem(Engine& engine, FieldWindow& window);
// Weapon WeaponCat/WeaponIdx in the equipment frame, marked when equipped.
void ShowEquip(Engine& engine, FieldWindow& window);
// Weapon WeaponCat/WeaponIdx in the shop, with its price.
void ShowShopItem(Engine& engine, FieldWindow& window);

// The item or weapon picture dat1/<prefix><name> over the view; the control
// takes the picture's size.
void showIandW(Engine& engine, FieldWindow& window, const std::string& name);

// The weapon of a category (0 blades, 1 guns) at an index in it, from 1.
int weaponNumber(int category, int index);
// Its picture file (without the edition prefix).
std::string weaponPicture(int category, int index);
// The name of a gun type (a weapon's kind); empty for any other kind.
std::string gunTypeName(int kind);
// A menu scene (family 2: a member explaining a weapon, the dealer talking)
// run over a frame, which is back when the scene ends.
void runFrameScene(Engine& engine, FieldWindow& window, MenuFrame frame, int number);

// The slot chooser in load or save mode, opened from a menu it returns to.
void openSlotChooser(Engine& engine, FieldWindow& window, MenuFrame from, bool save);
// The slot chooser from the title's LOAD GAME and the game-over window's
// LOAD START: load only, without its close entry.
void openSlotChooserFromTitle(Engine& engine, FieldWindow& window);

}  // namespace morak
