/*
 * Sends SDL window, key and quit events through the router and checks what the rest of the engine
 * notices: pause and focus messages, released movement, a restarted session clock, the fullscreen
 * toggle and the end of the run. Tests queue events and pump them with PushAndPump, whose result
 * tells whether the run goes on. The router remembers window state and a finished run between
 * pumps, so a test that needs a clean start replaces it with router_.emplace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/SdlInputTest.h"
#include "engine/application/Application.h"
#include "engine/core/Subscription.h"
#include "engine/input/InputState.h"
#include "engine/time/Time.h"
#include "framework/mediation/MediationManager.h"

namespace {

using sdltest::Key;
using sdltest::WindowEvent;

// Every notice Application sent, in order: "pause:1", "focus:0", ...
class NoticeLog {
  public:
    // Both callbacks capture this, so the log must stay at one address while it is subscribed.
    NoticeLog() {
        pause_ = engine::Application::OnApplicationPause().Subscribe(
            [this](const bool& paused) { Add("pause", paused); });
        focus_ = engine::Application::OnApplicationFocus().Subscribe(
            [this](const bool& focused) { Add("focus", focused); });
    }
    // The notices belong to Application and outlive the log, so the callbacks are cut off before
    // notices_ is destroyed.
    ~NoticeLog() {
        pause_.Dispose();
        focus_.Dispose();
    }
    const std::vector<std::string>& Notices() const { return notices_; }

  private:
    void Add(const char* notice, bool value) {
        notices_.push_back(std::string(notice) + (value ? ":1" : ":0"));
    }

    engine::Subscription pause_;
    engine::Subscription focus_;
    std::vector<std::string> notices_;
};

struct NoticeCase {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    std::vector<std::string> notices;
};

class WindowStateSendsPauseAndFocusNotices : public sdltest::SdlInputTest {};

TEST_F(WindowStateSendsPauseAndFocusNotices, OncePerChangeOfState) {
    // Notices follow changes of state, not events: minimised then hidden adds one pause, and the
    // maximise that follows ends it. Events that confirm the current state, such as being shown
    // while already in front, give an empty list.
    const std::vector<NoticeCase> cases = {
        {"minimised, then restored",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {"pause:1", "pause:0"}},
        {"hidden, then shown",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
         {"pause:1", "pause:0"}},
        {"minimised and hidden is one pause",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MAXIMIZED},
         {"pause:1", "pause:0"}},
        {"shown or restored while in front says nothing",
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED},
         {}},
        {"focus lost, then gained",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         {"focus:0", "focus:1"}},
        {"gaining focus at start says nothing", {SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {"minimising takes the focus first",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         {"focus:0", "pause:1", "pause:0", "focus:1"}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new router forgets the previous case's window state, and a new log starts empty, so
        // the cases do not depend on their order.
        router_.emplace(&LeftStripIsAButton);
        NoticeLog log;
        std::vector<SDL_Event> events;
        for (SDL_WindowEventID id : c.events) {
            events.push_back(WindowEvent(id));
        }
        EXPECT_TRUE(PushAndPump(events));
        EXPECT_EQ(log.Notices(), c.notices);
        // Every row ends with the window back in front, so a router still paused here has missed a
        // return.
        EXPECT_FALSE(router_->Paused());
    }
}

TEST_F(WindowStateSendsPauseAndFocusNotices, LosingFocusLetsGoOfHeldKeys) {
    PushAndPump({Key(SDL_SCANCODE_W, true)});
    ASSERT_EQ(engine::InputState::Move(), engine::Vector2(0, 1));
    // No key-up for W is pushed, so the movement can drop to zero only because of the lost focus.
    PushAndPump({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(engine::InputState::Move(), engine::Vector2(0, 0))
        << "the key's release goes to another window";
}

// The mediation manager restarts its session clock when the application comes back.
class NoticesReachTheSessionClock : public sdltest::SdlInputTest {
  protected:
    OrvFramework::Fw::MediationManager& mediation_ =
        Create("Mediation").AddComponent<OrvFramework::Fw::MediationManager>();
};

TEST_F(NoticesReachTheSessionClock, MinimisingPausesAndRestoringRestartsTheSession) {
    // Moves game time off zero, so that the restarted session time can be told apart from an
    // initial 0.
    Frames(5);
    PushAndPump({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(mediation_.IsPaused());
    EXPECT_TRUE(router_->Paused());
    // Lets time pass while paused. A session start left at its old value, or taken when the pause
    // began, would then differ from the current game time.
    Frames(10);
    PushAndPump({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(mediation_.IsPaused());
    EXPECT_FLOAT_EQ(mediation_.SessionStartTime(), static_cast<float>(engine::Time::GameTime()));
    EXPECT_GT(mediation_.SessionStartTime(), 0.0f);
}

// Losing focus alone, with no minimise, must pause the manager and restart its clock in the same
// way.
TEST_F(NoticesReachTheSessionClock, LosingFocusPausesAndRegainingRestartsTheSession) {
    PushAndPump({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(mediation_.IsPaused());
    Frames(7);
    PushAndPump({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(mediation_.IsPaused());
    EXPECT_FLOAT_EQ(mediation_.SessionStartTime(), static_cast<float>(engine::Time::GameTime()));
}

class ClosingOrQuittingEndsTheRun : public sdltest::SdlInputTest {};

TEST_F(ClosingOrQuittingEndsTheRun, AndTheEndStays) {
    EXPECT_TRUE(PushAndPump({WindowEvent(SDL_WINDOWEVENT_RESIZED), Key(SDL_SCANCODE_A, true)}));
    EXPECT_FALSE(PushAndPump({WindowEvent(SDL_WINDOWEVENT_CLOSE)}));
    // Pumps with no new event, so the false result must come from remembered state.
    EXPECT_FALSE(Pump()) << "nothing brings a closed run back";

    // The first router has already ended its run and would return false for anything, so the quit
    // event needs one that is still running.
    router_.emplace(&LeftStripIsAButton);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(PushAndPump({quit}));
}

TEST_F(ClosingOrQuittingEndsTheRun, F11TogglesFullscreenOncePerPressAndIsNoMoveKey) {
    int toggles = 0;
    router_->SetFullscreenToggle([&toggles] { ++toggles; });
    SDL_Event repeat = Key(SDL_SCANCODE_F11, true);
    // SDL marks the key-downs it generates while a key is held with a nonzero repeat. Press,
    // repeat and release together must give one toggle.
    repeat.key.repeat = 1;
    PushAndPump({Key(SDL_SCANCODE_F11, true), repeat, Key(SDL_SCANCODE_F11, false)});
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(engine::InputState::Move(), engine::Vector2(0, 0));
}

}  // namespace
