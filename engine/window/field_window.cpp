/*
 * Builds the game's field window and all of its controls once, in the constructor, then serves the
 * rest of the engine through its view, message, scene text, timer, command frame and party panel
 * methods. Each command label sends mouse moves and clicks through hoverMenu and clickMenu to the
 * callbacks that setMenuHover and setMenuAction install for its frame; with none installed, a
 * click only recolours and plays the click sound. The blocking waits (waitForReader, TimedWait)
 * hand control to the engine's UI loop until a flag in the engine state is set by a key, click or
 * timer handler. Setdata copies the party and money from the engine state into the panel.
 */
#include "window/field_window.h"

#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "scenes/scene_script.h"

namespace morak {

namespace {

constexpr int kFont = 12;
constexpr std::uint32_t kWindowBack = 0xD4D0C8;
constexpr std::uint32_t kPanelBack = 0xF4F0E4;
constexpr std::uint32_t kPanelEdge = 0x706850;

// full is a wide label box; prev and next are narrow boxes side by side on the same row, used for
// the "<" and ">" labels.
plat::Rect full(int top) { return plat::twRect(120, top, 1335, 255); }
plat::Rect prev(int top) { return plat::twRect(480, top, 165, 240); }
plat::Rect next(int top) { return plat::twRect(960, top, 165, 240); }
constexpr int kLast = 2280;
// Rows are 360 apart from 120, so row(0) is 120 and row(4) is 1560; kLast at 2280 puts the closing
// entry below row 4.
constexpr int row(int i) { return 120 + 360 * i; }

struct Entry {
  const char* caption;
  plat::Rect rect;
};

// Captions and places of every command frame's labels, by label index.
std::vector<Entry> menuEntries(int frame) {
  // A label's index is its place in the returned vector, and clickMenu passes that index to the
  // frame's action, so the order matters. In frame 1, for example, the two category labels are
  // drawn on rows 0 and 1 but carry indices 5 and 6.
  switch (frame) {
    case 0:
      return {{"ステータス", full(row(0))}, {"装備", full(row(1))},     {"ロード", full(row(2))},
              {"セーブ", full(row(3))},     {"武器調達", full(row(4))}, {"外に出る", full(kLast)}};
    case 1:
      return {{"<", prev(row(2))},    {">", next(row(2))},         {"購入", full(row(3))},
              {"説明", full(row(4))}, {"部屋に戻る", full(kLast)}, {"刀剣", full(row(0))},
              {"銃器", full(row(1))}};
    case 2:
      return {{"<", prev(row(0))}, {">", next(row(0))}, {"閉じる", full(kLast)}};
    case 3:
      return {{"刀剣", full(row(0))}, {"銃器", full(row(1))}, {"<", prev(row(2))},
              {">", next(row(2))},    {"装備", full(row(3))}, {"説明", full(row(4))},
              {"閉じる", full(kLast)}};
    case 4:
      return {{"ステータス", full(row(0))}, {"装備", full(row(1))},   {"アイテム", full(row(2))},
              {"ロード", full(row(3))},     {"セーブ", full(row(4))}, {"閉じる", full(kLast)}};
    case 5:
      return {{"<", prev(row(0))},
              {">", next(row(0))},
              {"使う", full(row(1))},
              {"閉じる", full(kLast)},
              {"デリンジャー", full(row(2))},
              {"ゼロ", full(row(3))},
              {"ミロク", full(row(4))}};
    case 6:
      return {{"DATA 1", full(row(0))},
              {"DATA 2", full(row(1))},
              {"DATA 3", full(row(2))},
              {"DATA 4", full(row(3))},
              {"閉じる", full(kLast)}};
    // Frame 7, the movement frame, falls here. Its first four labels are up, right, down and left
    // in that order, which is the order of onKey's step values 0 to 3.
    default:
      return {{"↑", plat::twRect(570, 180, 465, 360)},
              {"→", plat::twRect(1020, 600, 465, 360)},
              {"↓", plat::twRect(570, 1020, 465, 360)},
              {"←", plat::twRect(120, 600, 465, 360)},
              {"メニュー", full(1680)},
              {"マップ", full(kLast)}};
  }
}

}  // namespace

// work_ and work2_ are kView square surfaces filled with 0. The window must exist before build(),
// because build dereferences window_ throughout.
FieldWindow::FieldWindow(Engine& engine)
    : engine_(engine), work_(kView, kView, 0), work2_(kView, kView, 0) {
  window_ =
      std::make_unique<plat::Window>(engine.ui, "Form1", engine.edition.caption, kWidth, kHeight);
  build();
}

FieldWindow::~FieldWindow() = default;

void FieldWindow::build() {
  plat::Window& w = *window_;
  w.setBackColor(kWindowBack);
  main_ = &w.addPicture("main", 0, plat::twRect(0, 0, 4560, 4500));
  main_->setPicture(plat::Surface(kView, kView, 0));
  // Space on the view sets MsgAck, which waitForReader polls. The handler returns true only for
  // Space, so every other key passes on.
  main_->onKeyDown = [this](int key) {
    if (key != plat::key::Space) return false;
    engine_.state.MsgAck = true;
    return true;
  };
  st_ = &w.addPicture("st", 0, plat::twRect(0, 0, 4500, 4500));
  st_->hide();
  iandW_ = &w.addPicture("IandW", 0, plat::twRect(300, 600, 3600, 1800));
  iandW_->hide();
  label1_ = &w.addLabel("Label1", 0, plat::twRect(0, 120, 4455, 4095), "", 12);
  label1_->setAlign(plat::Align::Center);
  label1_->setForeColor(kWhite);
  label1_->setOutline(0x000000);
  label1_->hide();
  buildStatus();
  buildPanel();
  lblMsg_ = &w.addLabel("lbl_Msg", 0, plat::twRect(75, 4575, 4410, 1140), "", kFont);
  buildNameEntry();
  buildMenus();
  lblNext_ = &w.addLabel("lbl_Next", 0, plat::twRect(2040, 5790, 2415, 180),
                         "Click or Spacekey to Next", 10);
  lblNext_->setAlign(plat::Align::Right);
  lblNext_->hide();
  // Clicking the hint has the same effect as Space.
  lblNext_->onClick = [this](const plat::MouseArgs&) { engine_.state.MsgAck = true; };

  timer1_ = std::make_unique<plat::Timer>(w);
  // The timer turns itself off on its first tick, so each start gives a single TimerDone;
  // TimedWait relies on this.
  timer1_->onTick = [this] {
    engine_.state.TimerDone = true;
    timer1_->setEnabled(false);
  };
  w.onKeyDown = [this](int key, const plat::InputEvent&) { return onKey(key); };
  w.onClose = [this] { engine_.quit(); };
}

void FieldWindow::buildPanel() {
  plat::Window& w = *window_;
  // One state frame per party slot k; Setdata shows or hides frame k from Party[k].
  const int tops[] = {75, 1005, 1935};
  for (int k = 0; k < 3; ++k) {
    plat::Frame& f = w.addFrame("frm_State", k, plat::twRect(4635, tops[k], 1635, 795));
    f.setBackColor(kPanelBack);
    f.setBorderColor(kPanelEdge);
    frmState_[k] = &f;
    w.addLabel("lbl_Name", k, plat::twRect(0, 0, 1605, 225), "", kFont, &f);
    w.addLabel("lbl_HT", k, plat::twRect(30, 255, 240, 240), "HP", 10, &f);
    w.addLabel("lbl_MT", k, plat::twRect(30, 525, 240, 240), "EP", 10, &f);
    // The current values start at left 270 and the maxima at 990, with the slash at 750 between
    // them; HP is on the row at top 255 and EP on the row at 525.
    const std::pair<const char*, int> values[] = {
        {"lbl_H", 270}, {"lbl_HM", 990}, {"lbl_M", 270}, {"lbl_MM", 990}};
    for (int v = 0; v < 4; ++v) {
      const int top = v < 2 ? 255 : 525;
      plat::Label& l = w.addLabel(values[v].first, k, plat::twRect(values[v].second, top, 420, 240),
                                  "", kFont, &f);
      l.setAlign(plat::Align::Right);
    }
    // Each frame has two slashes, so the indices run k*2 and k*2+1, e.g. frame 1 holds slashes 2
    // and 3.
    w.addLabel("lbl_Slash", k * 2, plat::twRect(750, 255, 180, 240), "/", kFont, &f);
    w.addLabel("lbl_Slash", k * 2 + 1, plat::twRect(750, 525, 180, 240), "/", kFont, &f);
    f.hide();
  }
  lblMoneyT_ = &w.addLabel("lbl_MoneyT", 0, plat::twRect(4680, 2910, 180, 255), "$", kFont);
  lblMoney_ = &w.addLabel("lbl_Money", 0, plat::twRect(4860, 2910, 1350, 255), "", kFont);
  lblMoneyT_->hide();
}

void FieldWindow::buildStatus() {
  plat::Window& w = *window_;
  frmStatus_ = &w.addFrame("frm_Status", 0, plat::twRect(0, 3600, 4545, 870));
  frmStatus_->setBackColor(0x101828);
  frmStatus_->setBorderColor(0x8090B0);
  // Captions lbl_H(3..7) beside their values lbl_Status(0..4).
  struct Stat {
    int caption;
    const char* text;
    int value;
    int left, top;
  };
  // The captions use lbl_H indices 3 to 7 so they do not collide with the party panel's lbl_H 0 to
  // 2, which Setdata looks up by name and index.
  const Stat stats[] = {{7, "Level", 4, 120, 45},
                        {3, "Power", 0, 120, 315},
                        {4, "Stamina", 1, 120, 585},
                        {5, "Regist", 2, 2280, 315},
                        {6, "Speed", 3, 2280, 585}};
  for (const Stat& s : stats) {
    plat::Label& c = w.addLabel("lbl_H", s.caption, plat::twRect(s.left, s.top, 1080, 240), s.text,
                                kFont, frmStatus_);
    c.setForeColor(0xA0B8E0);
    plat::Label& v = w.addLabel("lbl_Status", s.value, plat::twRect(s.left + 1080, s.top, 900, 240),
                                "", kFont, frmStatus_);
    v.setForeColor(kWhite);
    v.setAlign(plat::Align::Right);
  }
  frmStatus_->hide();
}

void FieldWindow::buildNameEntry() {
  plat::Window& w = *window_;
  frmNminput_ = &w.addFrame("frm_Nminput", 0, plat::twRect(480, 5280, 3465, 495));
  frmNminput_->setBackColor(kPanelBack);
  frmNminput_->setBorderColor(kPanelEdge);
  text1_ = &w.addTextBox("Text1", 0, plat::twRect(60, 90, 2610, 315), 14, frmNminput_);
  // confirmName falls back to this same name when the box is left empty.
  text1_->setText("デリンジャー");
  text1_->onEnter = [this] { confirmName(); };
  lblNminputOK_ =
      &w.addLabel("lbl_NminputOK", 0, plat::twRect(2820, 120, 540, 255), "OK", kFont, frmNminput_);
  lblNminputOK_->setAlign(plat::Align::Center);
  lblNminputOK_->setForeColor(kBlack);
  lblNminputOK_->onMouseMove = [this](const plat::MouseArgs&) {
    lblNminputOK_->setForeColor(kHoverColour);
  };
  // Moving over the frame or the text box takes the OK label out of its hover colour.
  auto rest = [this](const plat::MouseArgs&) { lblNminputOK_->setForeColor(kBlack); };
  frmNminput_->onMouseMove = rest;
  text1_->onMouseMove = rest;
  lblNminputOK_->onClick = [this](const plat::MouseArgs&) { confirmName(); };
  frmNminput_->hide();
}

void FieldWindow::buildMenus() {
  plat::Window& w = *window_;
  // Indexed by frame number, so kMenuFrames may be at most eight here.
  static const char* names[] = {"lbl_Menu",  "lbl_Menu2", "lbl_Menu3", "lbl_Menu4",
                                "lbl_Menu5", "lbl_Menu6", "lbl_Menu7", "lbl_Menu8"};
  for (int m = 0; m < kMenuFrames; ++m) {
    plat::Frame& f = w.addFrame("frm_Menu", m, plat::twRect(4650, 3360, 1605, 2595));
    f.setBackColor(kPanelBack);
    f.setBorderColor(kPanelEdge);
    frmMenu_[m] = &f;
    const auto entries = menuEntries(m);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      // Only the movement frame's four arrow labels get the larger font and centring.
      const bool arrow = m == 7 && i < 4;
      plat::Label& l =
          w.addLabel(names[m], i, entries[i].rect, entries[i].caption, arrow ? 16 : kFont, &f);
      l.setForeColor(kBlack);
      if (arrow) l.setAlign(plat::Align::Center);
      // m and i are captured by value, so each label reports its own frame and index.
      l.onMouseMove = [this, m, i](const plat::MouseArgs&) { hoverMenu(m, i); };
      l.onClick = [this, m, i](const plat::MouseArgs&) { clickMenu(m, i); };
      menuLabels_[m].push_back(&l);
    }
    f.hide();
  }
  frmMenu(MenuFrame::Slots).setTag("0");
}

void FieldWindow::setMenuAction(MenuFrame f, std::function<void(int)> action) {
  // at() throws std::out_of_range for a frame index outside the array.
  menuActions_.at(static_cast<int>(f)) = std::move(action);
}

void FieldWindow::setMenuHover(MenuFrame f, std::function<void(int)> hover) {
  menuHovers_.at(static_cast<int>(f)) = std::move(hover);
}

void FieldWindow::hoverMenu(int frame, int index) {
  // Resetting every label of the frame first leaves exactly one label highlighted.
  for (plat::Label* l : menuLabels_[frame]) l->setForeColor(kBlack);
  menuLabels_[frame][index]->setForeColor(kHoverColour);
  if (menuHovers_[frame]) menuHovers_[frame](index);
}

void FieldWindow::clickMenu(int frame, int index) {
  // The highlight is cleared before the action runs, so a frame that the action hides or reshows
  // comes back unhighlighted.
  for (plat::Label* l : menuLabels_[frame]) l->setForeColor(kBlack);
  engine_.playClick();
  if (menuActions_[frame]) menuActions_[frame](index);
}

bool FieldWindow::onKey(int key) {
  // F1 is checked first and opens help whatever else is on screen.
  if (key == plat::key::F1) {
    engine_.openHelp();
    return true;
  }
  // Escape hurries a scene along: its pause under way ends now, and while a
  // paragraph waits for the reader Escape reads on.
  if (key == plat::key::Escape && skipScene(engine_)) {
    // Stopping the timer keeps a pending pause from ticking after the scene has moved on.
    timer1_->setEnabled(false);
    engine_.state.MsgAck = true;
    return true;
  }
  // The arrows walk only while the movement frame is up: that frame is the
  // lock that keeps steps out of scripts, menus and battles.
  int step = -1;
  if (key == plat::key::Up) step = 0;
  if (key == plat::key::Right) step = 1;
  if (key == plat::key::Down) step = 2;
  if (key == plat::key::Left) step = 3;
  // Keys other than the arrows return false so the window passes them on. The arrows are consumed
  // even while the movement frame is hidden.
  if (step < 0) return false;
  // This goes through clickMenu, so a key step sounds the click and runs the movement frame's
  // action just like a mouse click on the arrow label.
  if (frmMenu(MenuFrame::Movement).shownOnScreen()) clickMenu(7, step);
  return true;
}

void FieldWindow::setMessage(const std::string& text) { lblMsg_->setCaption(text); }

const std::string& FieldWindow::message() const { return lblMsg_->caption(); }

plat::WaitResult FieldWindow::waitForReader() {
  GameState& s = engine_.state;
  // Clearing the flag first keeps an earlier Space press from ending this wait at once.
  s.MsgAck = false;
  lblNext_->show();
  const plat::WaitResult r = engine_.ui.waitUntil([&] {
    // Focus is put back on the view at every poll so that Space keeps reaching main_'s key handler
    // even if another control took focus.
    window_->setFocus(main_);
    return s.MsgAck;
  });
  lblMsg_->setCaption("");
  lblNext_->hide();
  s.MsgAck = false;
  return r;
}

plat::Surface& FieldWindow::screen() { return main_->picture(); }

void FieldWindow::present() { main_->refresh(); }

void FieldWindow::setScreen(plat::Surface picture) { main_->setPicture(std::move(picture)); }

void FieldWindow::clearScreen() { main_->clear(); }

void FieldWindow::setStill(plat::Surface picture) {
  // The still picture control takes the size of its picture.
  st_->setRect({st_->rect().x, st_->rect().y, picture.width(), picture.height()});
  st_->setPicture(std::move(picture));
}

void FieldWindow::setStillVisible(bool visible) { st_->setVisible(visible); }

void FieldWindow::setSceneText(const std::string& text) { label1_->setCaption(text); }

const std::string& FieldWindow::sceneText() const { return label1_->caption(); }

void FieldWindow::showSceneText(bool shown) { label1_->setVisible(shown); }

plat::WaitResult FieldWindow::TimedWait(int ms) {
  GameState& s = engine_.state;
  // The flag is reset before and after, so a tick left from another pause cannot end or leak out
  // of this one.
  s.TimerDone = false;
  const plat::WaitResult r = engine_.ui.waitForTick(*timer1_, ms);
  s.TimerDone = false;
  return r;
}

void FieldWindow::show(MenuFrame f) { frmMenu(f).show(); }

void FieldWindow::hide(MenuFrame f) { frmMenu(f).hide(); }

// The const accessor reads frmMenu_ directly because frmMenu() is non-const. It checks visible(),
// while onKey checks shownOnScreen().
bool FieldWindow::shown(MenuFrame f) const { return frmMenu_.at(static_cast<int>(f))->visible(); }

void FieldWindow::setEntryVisible(MenuFrame f, int entry, bool visible) {
  menuLabel(f, entry).setVisible(visible);
}

void FieldWindow::Setdata() {
  const GameState& s = engine_.state;
  for (int k = 0; k < 3; ++k) {
    const PartyMember& m = s.Party[k];
    // Only a joined value of exactly 1 shows the member; any other value hides that slot's frame.
    if (m.joined != 1) {
      frmState_[k]->hide();
      continue;
    }
    label("lbl_Name", k).setCaption(m.name);
    label("lbl_H", k).setCaption(std::to_string(m.hp));
    label("lbl_HM", k).setCaption(std::to_string(m.hpMax));
    label("lbl_M", k).setCaption(std::to_string(m.mp));
    label("lbl_MM", k).setCaption(std::to_string(m.mpMax));
    frmState_[k]->show();
  }
  lblMoney_->setCaption(std::to_string(s.Money.get()));
  lblMoney_->show();
  lblMoneyT_->show();
}

void FieldWindow::hidePanel() {
  for (plat::Frame* f : frmState_) f->hide();
  lblMoney_->hide();
  lblMoneyT_->hide();
}

std::string FieldWindow::nameProblem(const std::string& name) {
  // The save file stores the name in quotes, one record per line, in CP932:
  // anything it cannot carry back would corrupt the slot.
  if (name.find('"') != std::string::npos) return "名前に \" は使えません。";
  // Both CR and LF are refused, each on its own.
  if (name.find_first_of("\r\n") != std::string::npos) return "名前に改行は使えません。";
  // The checks run in this order, so a name with a quote is reported for the quote even if it also
  // holds characters CP932 cannot carry.
  if (!plat::cp932CanEncode(name)) return "名前に使えない文字が含まれています。";
  return {};
}

void FieldWindow::confirmName() {
  std::string name = text1_->text();
  // The default is applied before the checks, so an empty box is always accepted.
  if (name.empty()) name = "デリンジャー";
  const std::string problem = nameProblem(name);
  if (!problem.empty()) {
    // The entry frame stays open and focus goes back to the text box, so the player can retype.
    lblMsg_->setCaption(problem + "\r\n主人公の名前を入力してください");
    window_->setFocus(text1_);
    return;
  }
  frmNminput_->hide();
  lblMsg_->setCaption("");
  window_->setFocus(main_);
  // Writing the accepted name back into the box shows the default when the box was left empty.
  text1_->setText(name);
  if (onNameEntered) onNameEntered(name);
}

}  // namespace morak
