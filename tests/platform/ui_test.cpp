// The widget layer on the headless backend: input routing, timers on the
// virtual clock, modal windows and repainting only on change.
#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/play_script.h"
#include "platform/text_file.h"
#include "platform/ui.h"

namespace plat {
namespace {

// Members are built in declaration order, which the code needs, because ui takes the backend and
// win takes ui. mouse queues one event for the window and pumps it at once, so the handlers have
// run by the time it returns. click is a press followed by a release at the same point.
struct Fixture {
  HeadlessBackend backend;
  Ui ui{backend};
  Window win{ui, "FormX", "X", 200, 100};

  void mouse(EventType type, int x, int y, int button = 1) {
    InputEvent ev;
    ev.type = type;
    ev.window = win.id();
    ev.x = x;
    ev.y = y;
    ev.button = button;
    backend.push(ev);
    ui.pump();
  }
  void click(int x, int y, int button = 1) {
    mouse(EventType::MouseDown, x, y, button);
    mouse(EventType::MouseUp, x, y, button);
  }
};

// A click goes to the innermost control under the point that is both visible and enabled. The
// handler's x is relative to that control: 20 minus the frame's 10 minus the label's 5 gives 5.
// After the frame is hidden, the fourth click reaches nothing, so only three hits are logged.
// find() still returns a disabled control.
TEST(Ui, ClicksReachTheDeepestVisibleEnabledControl) {
  Fixture f;
  f.win.show();
  Frame& frame = f.win.addFrame("frm", 0, {10, 10, 100, 50});
  Label& inner = f.win.addLabel("lbl", 0, {5, 5, 40, 20}, "A", 12, &frame);
  Label& disabled = f.win.addLabel("lbl", 1, {50, 5, 40, 20}, "B", 12, &frame);
  disabled.setEnabled(false);
  std::vector<std::string> hits;
  inner.onClick = [&](const MouseArgs& a) {
    hits.push_back("inner " + std::to_string(a.x) + "," + std::to_string(a.button));
  };
  disabled.onClick = [&](const MouseArgs&) { hits.push_back("disabled"); };
  frame.onClick = [&](const MouseArgs&) { hits.push_back("frame"); };
  f.click(20, 20, 2);  // inner, 5 pixels into it, right button
  f.click(65, 20);     // a disabled label leaves the click to its frame
  f.click(100, 50);    // the frame itself
  frame.hide();
  f.click(20, 20);  // a hidden frame hides its children
  EXPECT_EQ(hits, (std::vector<std::string>{"inner 5,2", "frame", "frame"}));
  EXPECT_EQ(f.win.find("lbl", 1), &disabled);
}

// A press on a and a release on b fire neither handler.
TEST(Ui, AClickNeedsPressAndReleaseOnTheSameControl) {
  Fixture f;
  f.win.show();
  Label& a = f.win.addLabel("a", 0, {0, 0, 50, 20}, "A", 12);
  Label& b = f.win.addLabel("b", 0, {60, 0, 50, 20}, "B", 12);
  int clicks = 0;
  a.onClick = b.onClick = [&](const MouseArgs&) { ++clicks; };
  f.mouse(EventType::MouseDown, 10, 10);
  f.mouse(EventType::MouseUp, 70, 10);
  EXPECT_EQ(clicks, 0);
}

// The wait moves the virtual clock to the next due timer instead of sleeping. slow fires once at
// 500 and disables itself, then waits nested inside its handler while fast keeps ticking at 600
// and 800. slow is never entered a second time.
TEST(Ui, TimersFireOnTheVirtualClockAndNeverReenter) {
  Fixture f;
  f.win.show();
  Timer slow(f.win), fast(f.win);
  std::vector<std::pair<std::string, std::uint64_t>> log;
  const auto start = f.backend.nowMs();
  slow.setInterval(500);
  fast.setInterval(200);
  int fastTicks = 0;
  slow.onTick = [&] {
    log.emplace_back("slow", f.backend.nowMs() - start);
    slow.setEnabled(false);
    // A wait inside a handler: other timers run, this one does not re-enter.
    f.ui.waitUntil([&] { return fastTicks == 4; });
  };
  fast.onTick = [&] {
    log.emplace_back("fast", f.backend.nowMs() - start);
    if (++fastTicks == 4) fast.setEnabled(false);
  };
  slow.setEnabled(true);
  fast.setEnabled(true);
  f.ui.waitUntil([&] { return fastTicks == 4 && !slow.enabled(); });
  EXPECT_EQ(log, (std::vector<std::pair<std::string, std::uint64_t>>{
                     {"fast", 200}, {"fast", 400}, {"slow", 500}, {"fast", 600}, {"fast", 800}}));
}

// The 1000 ms spent hidden builds up no backlog: after the show, 100 ms more gives exactly one
// tick.
TEST(Ui, AHiddenWindowsTimersNeverFireAndShowingItDoesNotRestartThem) {
  Fixture f;
  f.win.show();
  Timer t(f.win);
  int ticks = 0;
  t.onTick = [&] { ++ticks; };
  t.setInterval(100);
  t.setEnabled(true);
  f.win.hide();
  EXPECT_FALSE(t.enabled()) << "hiding stops the window's timers";
  t.setEnabled(true);
  f.backend.advance(1000);
  f.ui.pump();
  EXPECT_EQ(ticks, 0) << "nor does a timer enabled while its window is hidden fire";
  f.win.show();
  f.backend.advance(100);
  f.ui.pump();
  EXPECT_EQ(ticks, 1);
}

// One scope covers the bottom wait, outer's wait at 10 and inner's wait nested within it at 20.
// inner starts ender, which fires at 70 and ends the scope. The waits then unwind innermost first,
// which gives the logged order.
TEST(Ui, EndingAScopeCancelsAWaitTwoWaitsDeepAndEveryWaitBelowIt) {
  Fixture f;
  f.win.show();
  WaitScope scope;
  Timer outer(f.win), inner(f.win), ender(f.win), release(f.win);
  std::vector<std::string> log;
  outer.onTick = [&] {
    outer.setEnabled(false);
    // Waits for a timer that the cancelling handler stops: without the scope
    // this wait could never return.
    const WaitResult r = f.ui.waitForTick(release, 10000, &scope);
    log.push_back(std::string("outer ") + (r == WaitResult::Cancelled ? "cancelled" : "done"));
  };
  inner.onTick = [&] {
    inner.setEnabled(false);
    ender.setInterval(50);
    ender.setEnabled(true);
    const WaitResult r = f.ui.waitUntil([] { return false; }, &scope);
    log.push_back(std::string("inner ") + (r == WaitResult::Cancelled ? "cancelled" : "done"));
  };
  ender.onTick = [&] {
    ender.setEnabled(false);
    release.setEnabled(false);
    scope.end();
    log.push_back("ended");
  };
  outer.setInterval(10);
  outer.setEnabled(true);
  inner.setInterval(20);
  inner.setEnabled(true);
  const WaitResult bottom = f.ui.waitUntil([&] { return log.size() == 3; }, &scope);
  EXPECT_EQ(bottom, WaitResult::Cancelled) << "the wait at the bottom belongs to the scope too";
  f.ui.waitUntil([&] { return log.size() == 3; });
  EXPECT_EQ(log, (std::vector<std::string>{"ended", "inner cancelled", "outer cancelled"}));
}

// closer, on the other window, fires at 10 + 100 = 110 and hides f.win. Hiding cancels the wait on
// pause at once and leaves pause disabled. The check against 1000 implies the virtual clock starts
// at 1000 ms.
TEST(Ui, AWindowHiddenWhileOneOfItsTimersIsMidHandlerCancelsTheWaitsOnItsTimers) {
  Fixture f;
  f.win.show();
  Window other(f.ui, "FormY", "Y", 50, 50);
  other.show();
  Timer turn(f.win), pause(f.win), closer(other);
  std::string result;
  turn.onTick = [&] {
    turn.setEnabled(false);
    closer.setInterval(100);
    closer.setEnabled(true);
    const WaitResult r = f.ui.waitForTick(pause, 5000);
    result = r == WaitResult::Cancelled ? "cancelled" : "done";
  };
  closer.onTick = [&] {
    closer.setEnabled(false);
    f.win.hide();
  };
  turn.setInterval(10);
  turn.setEnabled(true);
  f.ui.waitUntil([&] { return !result.empty(); });
  EXPECT_EQ(result, "cancelled");
  EXPECT_FALSE(pause.enabled());
  EXPECT_EQ(f.backend.nowMs() - 1000, 110u) << "the wait ended when the window went, not later";
}

// second fires at 20, nested inside first's wait. reset() ends the window's scope and starts a new
// one, and the nested wait on the new scope must still reach finish at 320. Only after it returns
// does first's wait unwind as cancelled.
TEST(Ui, ANewScopeGenerationIsNotDisturbedByTheOldOneUnwinding) {
  Fixture f;
  f.win.show();
  Timer first(f.win), second(f.win), finish(f.win);
  std::vector<std::string> log;
  // The first "battle" waits; a handler nested in that wait ends its scope
  // and at once starts a second battle whose wait must run to its end.
  first.onTick = [&] {
    first.setEnabled(false);
    const WaitResult r = f.ui.waitUntil([] { return false; }, &f.win.scope());
    log.push_back(r == WaitResult::Cancelled ? "first cancelled" : "first done");
  };
  second.onTick = [&] {
    second.setEnabled(false);
    f.win.reset();
    f.win.show();
    finish.setInterval(300);
    finish.setEnabled(true);
    bool finished = false;
    finish.onTick = [&] {
      finish.setEnabled(false);
      finished = true;
    };
    const WaitResult r = f.ui.waitUntil([&] { return finished; }, &f.win.scope());
    log.push_back(r == WaitResult::Cancelled ? "second cancelled" : "second done");
  };
  first.setInterval(10);
  first.setEnabled(true);
  second.setInterval(20);
  second.setEnabled(true);
  f.ui.waitUntil([&] { return log.size() == 2; });
  EXPECT_EQ(log, (std::vector<std::string>{"second done", "first cancelled"}));
}

// With no timer enabled and no input queued, the condition can never change, so waitUntil throws
// runtime_error.
TEST(Ui, WaitingWithNothingLeftToHappenIsReportedNotHung) {
  Fixture f;
  bool never = false;
  EXPECT_THROW(f.ui.waitUntil([&] { return never; }), std::runtime_error);
}

// showModal returns only once the dialog is hidden. Each time the backend goes idle, onIdle queues
// a click at (10,10): the first aims at the main window and is dropped while the modal is up, the
// second hits OK. step ends at 2, so onIdle was called twice.
TEST(Ui, AModalWindowTakesAllInputUntilHidden) {
  Fixture f;
  f.win.show();
  Label& behind = f.win.addLabel("behind", 0, {0, 0, 50, 20}, "X", 12);
  int behindClicks = 0;
  behind.onClick = [&](const MouseArgs&) { ++behindClicks; };
  Window dialog(f.ui, "Dlg", "D", 100, 50);
  Label& ok = dialog.addLabel("ok", 0, {0, 0, 50, 20}, "OK", 12);
  ok.onClick = [&](const MouseArgs&) { dialog.hide(); };
  int step = 0;
  f.backend.onIdle = [&](HeadlessBackend& b, std::optional<std::uint64_t>) {
    InputEvent ev;
    ev.x = 10;
    ev.y = 10;
    ev.button = 1;
    ev.window = step == 0 ? f.win.id() : dialog.id();
    ++step;
    ev.type = EventType::MouseDown;
    b.push(ev);
    ev.type = EventType::MouseUp;
    b.push(ev);
    return step <= 2;
  };
  dialog.showModal();
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(behindClicks, 0);
  EXPECT_EQ(step, 2);
}

// Clicking the box focuses it and switches on text input in the backend window. TextEditing sets
// only the composition, and TextInput commits text and clears it. The first backspace removes "A",
// and the second removes one whole multibyte character.
TEST(Ui, TextBoxesTakeTypedTextCompositionAndBackspace) {
  Fixture f;
  f.win.show();
  TextBox& box = f.win.addTextBox("Text1", 0, {0, 0, 150, 20}, 12);
  f.click(5, 5);
  EXPECT_EQ(f.win.focus(), &box);
  EXPECT_TRUE(f.backend.windows().at(f.win.id()).textInput) << "the IME is switched on";
  InputEvent ev;
  ev.window = f.win.id();
  ev.type = EventType::TextEditing;
  ev.text = "でり";
  f.backend.push(ev);
  f.ui.pump();
  EXPECT_EQ(box.composition(), "でり");
  ev.type = EventType::TextInput;
  ev.text = "デリ";
  f.backend.push(ev);
  ev.text = "A";
  f.backend.push(ev);
  ev.type = EventType::KeyDown;
  ev.key = key::Backspace;
  f.backend.push(ev);
  f.ui.pump();
  EXPECT_EQ(box.text(), "デリ");
  EXPECT_EQ(box.composition(), "");
  f.backend.push(ev);
  f.ui.pump();
  EXPECT_EQ(box.text(), "デ") << "backspace removes a whole character";
}

// A picture drawn on demand is drawn once however often it was marked stale
// before anyone looked, and whoever looks first (a reader or the window's
// paint) sees it up to date.
TEST(Ui, APictureMarkedStaleIsRenderedOnceWhenNextReadOrPainted) {
  Fixture f;
  PictureBox& box = f.win.addPicture("pic", 0, {0, 0, 20, 10});
  box.setPicture(Surface(20, 10, 0));
  // renders counts calls to the renderer, which reads colour when it runs, not when the picture is
  // marked.
  int renders = 0;
  std::uint32_t colour = 0x112233;
  box.setRenderer([&](Surface& s) {
    ++renders;
    s.fill(colour);
  });
  f.win.show();
  f.ui.pump();
  EXPECT_EQ(renders, 0) << "nothing was marked yet";

  // Three marks before the pump give one render, painted with the colour set last.
  box.markStale();
  box.markStale();
  colour = 0x445566;
  box.markStale();
  EXPECT_EQ(renders, 0) << "marking draws nothing by itself";
  f.ui.pump();
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(f.win.frame().pixel(5, 5), 0x445566u) << "the paint shows the latest state";

  colour = 0x778899;
  box.markStale();
  // Reading picture() renders the pending state, so the pump that follows has nothing to redraw.
  EXPECT_EQ(box.picture().pixel(0, 0), 0x778899u) << "a reader sees it up to date";
  f.ui.pump();
  EXPECT_EQ(renders, 2) << "the paint after the read draws nothing again";

  box.markStale();
  // Setting a picture drops the render still pending from the mark before it.
  box.setPicture(Surface(20, 10, 0xABCDEF));
  f.ui.pump();
  EXPECT_EQ(renders, 2) << "a picture set afterwards replaces the pending one";
  EXPECT_EQ(f.win.frame().pixel(5, 5), 0xABCDEFu);
}

TEST(Ui, WindowsRepaintOnlyWhenSomethingChanged) {
  Fixture f;
  Label& l = f.win.addLabel("l", 0, {0, 0, 50, 20}, "A", 12);
  // pixel(1,1) of the backend's frame lies inside the label, so it shows the label's back colour
  // once painted.
  l.setBackColor(0x00FF00);
  f.win.show();
  f.ui.pump();
  EXPECT_EQ(f.backend.windows().at(f.win.id()).frame->pixel(1, 1), 0x00FF00u);
  EXPECT_FALSE(f.win.dirty());
  l.setCaption("A");
  EXPECT_FALSE(f.win.dirty()) << "the same caption changes nothing";
  l.setBackColor(0x0000FF);
  EXPECT_TRUE(f.win.dirty());
  // The pump repaints the dirty window, and the new colour reaches the backend's frame.
  f.ui.pump();
  EXPECT_EQ(f.backend.windows().at(f.win.id()).frame->pixel(1, 1), 0x0000FFu);
}

TEST(PlayScript, DrivesControlsByNameAndReportsTheLine) {
  Fixture f;
  f.win.show();
  Label& l = f.win.addLabel("lbl_Go", 2, {0, 0, 50, 20}, "Go", 12);
  Timer t(f.win);
  t.setInterval(1000);
  t.onTick = [&] {
    l.setCaption("done");
    t.setEnabled(false);
  };
  l.onClick = [&](const MouseArgs&) { t.setEnabled(true); };
  PlayScript ps(
      "drive.play",
      "click FormX lbl_Go 2\nwaitfor caption FormX lbl_Go 2 done\nexpect hidden FormX lbl_Go 2\n");
  ps.attach(f.ui, f.backend);
  try {
    // The condition never holds: the attached script drives the wait, and its failed expectation
    // escapes from it as runtime_error.
    f.ui.waitUntil([] { return false; });
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("drive.play, line 3"), std::string::npos) << e.what();
  }
  EXPECT_EQ(l.caption(), "done");
  // An unknown command is rejected when the script is built, as a DataError, before anything runs.
  EXPECT_THROW(PlayScript("bad.play", "jump FormX\n"), DataError);
}

}  // namespace
}  // namespace plat
