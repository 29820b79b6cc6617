#pragma once
// The engine object every part of the game receives: the one game state, the
// tables, the random service, the widget layer, the data folders, and the
// services (core/services.h) that the shell wires in when it builds the game.
// It owns no window; each subsystem keeps its own state as a "part" of the
// engine, made on first use.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/edition.h"
#include "core/services.h"
#include "platform/backend.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/tables.h"

namespace morak {

// Colours shared by every command label.
constexpr std::uint32_t kHoverColour = plat::fromBgr(8065023);
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The services a game is wired with; every pointer is set by the shell.
struct Services {
  MessageLine* message = nullptr;
  ViewCanvas* view = nullptr;
  SceneText* sceneText = nullptr;
  TimedPause* pause = nullptr;
  CommandFrames* frames = nullptr;
  PartyPanel* panel = nullptr;
  WindowHost* windows = nullptr;
  ScriptRunner* scripts = nullptr;
  BattleStarter* battles = nullptr;
};

class Engine {
 public:
  // `folder` is the program's own folder with dat1, dat2, snd and html.
  // `overlay`, when given, is a folder laid over it: files found there win,
  // and files the game writes go there (tests run on the built game in place).
  Engine(plat::Backend& backend, const Edition& edition, std::string folder,
         std::string overlay = {});
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  plat::Backend& backend;
  plat::Ui ui;
  const Edition& edition;
  const std::string folder;  // the program's own folder
  GameState state;
  Tables tables;
  Random random;

  // folder + sub + the edition prefix + name, found without regard to case
  // (in the overlay first, when there is one).
  std::string file(const std::string& sub, const std::string& name) const;
  // The same without the edition prefix (a sound a script names in full).
  std::string plainFile(const std::string& sub, const std::string& name) const;
  // Where the game writes a file of its own (save slots): the overlay when
  // there is one, else the program's folder.
  std::string writableFile(const std::string& sub, const std::string& name) const;
  // The user's own folder for this program ($XDG_DATA_HOME/<program>, else
  // ~/.local/share/<program>), where saves go when the game's folder cannot
  // be written.
  std::string userFolder() const;
  const std::string& overlay() const { return overlay_; }

  // Loads a picture file; a missing or unreadable one is a data error that
  // ends the program with a report naming the file.
  plat::Surface loadPicture(const std::string& sub, const std::string& name);
  // Plays snd/<prefix><name>; asynchronous, replacing the sound playing.
  void playSound(const std::string& name);
  void playClick() { playSound("click.wav"); }
  // Opens the help page with the desktop's default handler; says so in a
  // message box when it cannot.
  void openHelp();
  // Ends the program from anywhere (unwinds every nested wait).
  [[noreturn]] void quit(int code = 0);

  // What the shell wires in as it builds the game.
  Services& services() { return services_; }
  MessageLine& message() const { return need(services_.message); }
  ViewCanvas& view() const { return need(services_.view); }
  SceneText& sceneText() const { return need(services_.sceneText); }
  TimedPause& pause() const { return need(services_.pause); }
  CommandFrames& frames() const { return need(services_.frames); }
  PartyPanel& panel() const { return need(services_.panel); }
  WindowHost& windows() const { return need(services_.windows); }
  ScriptRunner& scripts() const { return need(services_.scripts); }
  BattleStarter& battles() const { return need(services_.battles); }
  // Replaces the battle (tests that win, lose or only record a fight).
  void setBattleStarter(BattleStarter* b) { services_.battles = b; }

  // The state a subsystem keeps for the whole run, made with (Engine&) when
  // first asked for and kept until the engine goes (last made, first gone).
  // The part if it has been made, else nothing (closing what was never opened).
  template <class T>
  T* findPart() {
    for (auto& [type, p] : parts_) {
      if (type == std::type_index(typeid(T))) return static_cast<T*>(p.get());
    }
    return nullptr;
  }
  template <class T>
  T& part() {
    if (T* made = findPart<T>()) return *made;
    auto owned = std::make_shared<T>(*this);
    T& ref = *owned;
    parts_.emplace_back(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }

 private:
  template <class T>
  static T& need(T* p) {
    if (!p) throw std::logic_error("a game service is used before the game is wired");
    return *p;
  }

  std::string overlay_;
  Services services_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> parts_;
};

}  // namespace morak
