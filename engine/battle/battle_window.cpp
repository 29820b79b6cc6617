/*
 * Builds the battle window's controls once, in the constructor, and passes their events on to the
 * std::function hooks the battle sets; while a hook is empty, its event does nothing. Three timer
 * groups drive a fight: wTimer per member, wTimer2 per enemy slot, and timer1 wait channels that
 * switch themselves off after one tick. Pictures are cached in pictures_ by name and size, and
 * pictures made in code are cached there too under a key that starts with a newline. Masked frames
 * are cached in frames_ by sheet address and source rectangle. open shows the window for a fight;
 * reset and close end one.
 */
#include "battle/battle_window.h"

#include <algorithm>

namespace morak {

namespace {

constexpr int kFont = 12;
constexpr std::uint32_t kWindowBack = 0x181818;
constexpr std::uint32_t kPanelBack = 0x2A2A30;
constexpr std::uint32_t kPanelEdge = 0x70707C;
constexpr int kStateH = 54, kGunH = 22, kGap = 4;

}  // namespace

BattleWindow::BattleWindow(Engine& engine) : engine_(engine) {
  // src6 is set before anything is drawn, so an area with no background file still has a picture
  // to show.
  src6 = &made("no background", [] { return plat::Surface(kFieldW, kFieldH, 0); });
  window_ =
      std::make_unique<plat::Window>(engine.ui, "Form2", engine.edition.caption, kWidth, kHeight);
  plat::Window& w = *window_;
  w.setBackColor(kWindowBack);
  picture1_ = &w.addPicture("Picture1", 0, plat::twRect(0, 0, 9150, 6180));
  picture1_->setPicture(plat::Surface(kFieldW, kFieldH, 0));
  // Each handler checks its hook first, so events that arrive before the battle sets its hooks are
  // dropped.
  picture1_->onMouseDown = [this](const plat::MouseArgs& a) {
    if (onFieldClick) onFieldClick(a.button, a.x, a.y);
  };
  picture1_->onMouseMove = [this](const plat::MouseArgs& a) {
    if (onFieldMove) onFieldMove(a.x, a.y);
  };
  lblMsg_ = &w.addLabel("lbl_Msg", 0, plat::twRect(75, 6255, 9000, 780), "", kFont);
  lblMsg_->setForeColor(kWhite);
  buildPanel();
  buildItemFrame();

  frmEname_ = &w.addFrame("frm_Ename", 0, {0, 0, 150, 22});
  frmEname_->setBackColor(0x000000);
  frmEname_->setBorderColor(kPanelEdge);
  plat::Label& ename = w.addLabel("lbl_Ename", 0, {4, 3, 142, 16}, "", kFont, frmEname_);
  ename.setForeColor(kWhite);
  ename.setAlign(plat::Align::Center);
  frmEname_->hide();
  // The name frame never takes the pointer from the field under it.
  frmEname_->setEnabled(false);

  for (int k = 0; k < 3; ++k) {
    wTimer_[k] = std::make_unique<plat::Timer>(w);
    // The timer index is 0-based and is passed on 1-based, as the member or slot number the battle
    // uses.
    wTimer_[k]->onTick = [this, k] {
      if (onMemberTick) onMemberTick(k + 1);
    };
  }
  for (int k = 0; k < 9; ++k) {
    wTimer2_[k] = std::make_unique<plat::Timer>(w);
    wTimer2_[k]->onTick = [this, k] {
      if (onEnemyTick) onEnemyTick(k + 1);
    };
  }
  // A wait channel ticks once: the pause that armed it is over.
  for (auto& t : timer1_) {
    t = std::make_unique<plat::Timer>(w);
    // The raw pointer stays valid because timer1_ owns the timer for the window's whole life.
    plat::Timer* timer = t.get();
    t->onTick = [timer] { timer->setEnabled(false); };
  }
  // A battle cannot be walked away from: the close button does nothing.
  w.onClose = [] {};
}

BattleWindow::~BattleWindow() = default;

void BattleWindow::buildPanel() {
  plat::Window& w = *window_;
  for (int k = 0; k < 3; ++k) {
    // With kStateH 54 and kGap 4, the three frames start at y 4, 62 and 120.
    const int top = kGap + k * (kStateH + kGap);
    plat::Frame& f = w.addFrame("frm_State", k, {kPanelX, top, kPanelW, kStateH});
    f.setBackColor(kPanelBack);
    f.setBorderColor(kPanelEdge);
    frmState_[k] = &f;
    w.addLabel("lbl_Name", k, {6, 3, kPanelW - 12, 16}, "", kFont, &f).setForeColor(kWhite);
    const char* captions[] = {"HP", "EP"};
    const char* values[][2] = {{"lbl_H", "lbl_HM"}, {"lbl_M", "lbl_MM"}};
    for (int row = 0; row < 2; ++row) {
      const int y = 20 + row * 16;
      w.addLabel(row == 0 ? "lbl_HT" : "lbl_MT", k, {6, y, 24, 16}, captions[row], 10, &f)
          .setForeColor(0xB0B0B8);
      plat::Label& now = w.addLabel(values[row][0], k, {32, y, 48, 16}, "", kFont, &f);
      now.setAlign(plat::Align::Right);
      now.setForeColor(kWhite);
      // Index k*2 + row numbers the six slashes 0..5. The other labels can share index k because
      // their names differ per row.
      w.addLabel("lbl_Slash", k * 2 + row, {84, y, 10, 16}, "/", kFont, &f).setForeColor(kWhite);
      plat::Label& max = w.addLabel(values[row][1], k, {94, y, 46, 16}, "", kFont, &f);
      max.setAlign(plat::Align::Right);
      max.setForeColor(kWhite);
    }
    f.hide();
  }
  // 4 + 3 * 58 = 178, so the gun frames sit at y 178 and 204.
  const int gunTop = kGap + 3 * (kStateH + kGap);
  const char* owners[] = {"残弾", "DJ残弾"};
  for (int k = 0; k < 2; ++k) {
    plat::Frame& f =
        w.addFrame("frm_Gun", k, {kPanelX, gunTop + k * (kGunH + kGap), kPanelW, kGunH});
    f.setBackColor(kPanelBack);
    f.setBorderColor(kPanelEdge);
    frmGun_[k] = &f;
    w.addLabel("lbl_GunT", k, {6, 3, 56, 16}, owners[k], 10, &f).setForeColor(0xB0B0B8);
    plat::Label& b = w.addLabel("lbl_B", k, {62, 3, 36, 16}, "", kFont, &f);
    b.setAlign(plat::Align::Right);
    b.setForeColor(kWhite);
    w.addLabel("lbl_GunSlash", k, {100, 3, 10, 16}, "/", kFont, &f).setForeColor(kWhite);
    plat::Label& bm = w.addLabel("lbl_BM", k, {108, 3, 32, 16}, "", kFont, &f);
    bm.setAlign(plat::Align::Right);
    bm.setForeColor(kWhite);
    f.hide();
  }
}

void BattleWindow::buildItemFrame() {
  plat::Window& w = *window_;
  // Below the two gun frames: 178 + 2 * 26 = 230, which leaves 474 - 230 - 4 = 240 for the item
  // frame.
  const int top = kGap + 3 * (kStateH + kGap) + 2 * (kGunH + kGap);
  frmMenu0_ = &w.addFrame("frm_Menu", 0, {kPanelX, top, kPanelW, kHeight - top - kGap});
  plat::Frame& f = *frmMenu0_;
  f.setBackColor(kPanelBack);
  f.setBorderColor(kPanelEdge);
  constexpr battle_files::Size item = battle_files::kItemPicture;
  iandW_ = &w.addPicture("IandW", 0, {(kPanelW - item.w) / 2, 4, item.w, item.h}, &f);
  plat::Label& name = w.addLabel("lbl_Iname", 0, {6, 106, kPanelW - 12, 16}, "", kFont, &f);
  name.setForeColor(kWhite);
  name.setAlign(plat::Align::Center);
  plat::Label& count = w.addLabel("lbl_Icnt", 0, {6, 123, kPanelW - 12, 16}, "", kFont, &f);
  count.setForeColor(0xD0D0D0);
  count.setAlign(plat::Align::Center);
  struct Entry {
    int index;
    plat::Rect rect;
    const char* caption;
  };
  // Index 3 is never given a label, so menu6_[3] stays null. Labels 4..6 start hidden.
  const Entry entries[] = {
      {0, {8, 142, 24, 18}, "<"},          {1, {kPanelW - 32, 142, 24, 18}, ">"},
      {2, {44, 142, 60, 18}, "使う"},      {4, {8, 166, kPanelW - 16, 18}, ""},
      {5, {8, 186, kPanelW - 16, 18}, ""}, {6, {8, 206, kPanelW - 16, 18}, ""},
  };
  for (const Entry& e : entries) {
    plat::Label& l = w.addLabel("lbl_Menu6", e.index, e.rect, e.caption, 14, &f);
    l.setForeColor(kWhite);
    l.setAlign(plat::Align::Center);
    l.onMouseMove = [this, i = e.index](const plat::MouseArgs&) { hoverItemLabel(i); };
    l.onClick = [this, i = e.index](const plat::MouseArgs& a) {
      // Only the left button works the item frame.
      if (a.button == 1 && onItemLabel) onItemLabel(i);
    };
    menu6_[e.index] = &l;
    // setUp hides labels 4..6 again at the start of every fight.
    if (e.index >= 4) l.hide();
  }
  f.hide();
}

void BattleWindow::hoverItemLabel(int index) {
  // Resetting every label before the highlight leaves only one label highlighted at a time. The
  // null check skips the unused slot 3.
  for (plat::Label* l : menu6_) {
    if (l) l->setForeColor(kWhite);
  }
  menu6_.at(index)->setForeColor(kHoverColour);
}

void BattleWindow::showEnemyName(const std::string& name, int x, int y) {
  window_->get<plat::Label>("lbl_Ename").setCaption(name);
  const plat::Rect r = frmEname_->rect();
  // Just under the pointer, kept inside the field.
  const int left = std::clamp(x - r.w / 2, 0, kFieldW - r.w);
  // The frame goes 22 below the pointer if that fits inside the field, otherwise 8 above it; the
  // max below keeps it from going over the top.
  const int top = y + 22 + r.h <= kFieldH ? y + 22 : y - 8 - r.h;
  frmEname_->move(left, std::max(0, top));
  frmEname_->show();
}

void BattleWindow::reset() {
  window_->reset();
  frmEname_->hide();
  frmMenu0_->hide();
}

void BattleWindow::open() {
  // Over the field window, centred on it, and kept whole on the screen: the
  // battle window is the wider of the two.
  const plat::Rect field = engine_.windows().fieldWindowRect();
  const plat::Rect screen = engine_.backend.screenBounds();
  const int x = field.x + (field.w - kWidth) / 2, y = field.y + (field.h - kHeight) / 2;
  // The upper bound is kept at least the lower, so std::clamp stays valid when the screen is
  // narrower than the window; in that case the window sits at the screen's left edge.
  window_->setPosition(std::clamp(x, screen.x, std::max(screen.x, screen.x + screen.w - kWidth)),
                       std::clamp(y, screen.y, std::max(screen.y, screen.y + screen.h - kHeight)));
  window_->show();
}

void BattleWindow::close() {
  window_->hide();
  window_->reset();
}

const plat::Surface& BattleWindow::sheet(const std::string& name, int w, int h, std::uint32_t pad) {
  // The size is part of the key, so one file asked for at two sizes is read and cached twice.
  const std::string key = name + " " + std::to_string(w) + "x" + std::to_string(h);
  auto it = pictures_.find(key);
  if (it != pictures_.end()) return it->second;
  plat::Surface s = engine_.loadPicture("dat1", name);
  // A zero width or height keeps the file's own size; otherwise `pad` goes to resize.
  if (w > 0 && h > 0) s.resize(w, h, pad);
  return pictures_.emplace(key, std::move(s)).first->second;
}

const plat::Surface& BattleWindow::made(const std::string& key,
                                        const std::function<plat::Surface()>& make) {
  // The leading newline keeps these keys apart from sheet() keys, whose file names do not start
  // with a newline.
  auto it = pictures_.find("\n" + key);
  if (it != pictures_.end()) return it->second;
  return pictures_.emplace("\n" + key, make()).first->second;
}

const MaskedFrame& BattleWindow::frame(const plat::Surface& sheet, plat::Rect from, int maskDy) {
  // Keyed by the sheet's address, which holds because this file never erases anything from
  // pictures_.
  const auto key = std::make_tuple(&sheet, from.x, from.y, from.w, from.h, maskDy);
  auto it = frames_.find(key);
  if (it != frames_.end()) return it->second;
  return frames_.emplace(key, MaskedFrame(sheet, from, maskDy)).first->second;
}

}  // namespace morak
