// One registration, run again and again in a freshly loaded module, each time with another thing going wrong.

#include "ModuleTest.h"

#include <set>

namespace ovl {
namespace {

using testing::IsEmpty;

/// The parameter is whether the target is replaced.
class Mishaps : public ModuleTest, public testing::WithParamInterface<bool> {
protected:
    Mishaps() { UseThreads(2); }

    /// Whether the run succeeded. It must end with the result of the first run, or else with the inputs as they were.
    /// `before` and `after` enclose the execution.
    bool Run(const std::function<void()>& before, const std::function<void()>& after)
    {
        // The sizes differ, so that the view's pixels have to be exchanged.
        const standin::ImageWindow& reference = OpenScene("reference", {48, 40, 1, 16, false});
        const standin::ImageWindow& frame = OpenScene("frame", {50, 42, 2}, {0.8, -0.6, 0.006, 12, 10});
        const std::string referenceBefore = Bytes(reference), frameBefore = Bytes(frame);
        bool succeeded = false;
        {
            standin::Instance instance(host.Get<standin::Processes>().Find("Velquor"));
            instance.Set("p_refId", std::u16string(u"reference"));
            instance.Set("p_allowLarge", true);
            instance.Set("p_stepFactor", 5);
            instance.Set("p_replaceTarget", GetParam());
            hostConsole.ResetStatus();
            before();
            succeeded = bool(instance.ExecuteOn(frame.MainView()));
            after();
        }
        if (m_result.empty())
            m_result = Bytes(*windows.All().back());
        EXPECT_TRUE(Bytes(reference) == referenceBefore);
        EXPECT_TRUE((succeeded && GetParam()) || Bytes(frame) == frameBefore);
        EXPECT_TRUE(!succeeded || Bytes(*windows.All().back()) == m_result);
        EXPECT_EQ(windows.All().size(), succeeded && !GetParam() ? 3u : 2u);

        CloseAll();
        modules.Unload();
        host.Audit();
        modules.Load(VELQUOR_MODULE);
        return succeeded;
    }

    const standin::FunctionBase* refused = nullptr;
    long refusedCall = 0;

private:
    std::string m_result;
};

TEST_P(Mishaps, AnAbortAtAnyPollLosesNothing)
{
    long polls = 0, aborted = 0;
    ASSERT_TRUE(Run([&] { polls -= hostConsole.Polls(); }, [&] { polls += hostConsole.Polls(); }));
    for (long n = 1; n <= polls; ++n) {
        SCOPED_TRACE(n);
        aborted += !Run([&] { hostConsole.AbortAtPoll(n); }, [&] { hostConsole.AbortAtPoll(0); });
    }
    EXPECT_GT(aborted, 0);
    EXPECT_THAT(messageBoxes.shown, IsEmpty());
    std::cout << polls << " polls, " << aborted << " runs aborted\n";
}

TEST_P(Mishaps, ARefusalOfAnyCallLosesNothing)
{
    // Nobody checks these: they answer nothing, or 0 is an ordinary answer.
    const std::set<std::string> unchecked = {"ImageWindow/SetImageWindowVisible",
                                             "Thread/GetCurrentThread",
                                             "Thread/IsThreadActive",
                                             "Thread/SetThreadExecRoutine",
                                             "Thread/WaitThread",
                                             "UI/GetUIObjectRefCount",
                                             "View/LockView",
                                             "View/UnlockView"};

    // What the host refused to take back would rightly be left over, so these do their work and only then fail.
    std::set<standin::FunctionBase*> releases;
    const auto failLate = [&](auto& function) {
        releases.insert(&function);
        function = [this, &function, body = function.body](auto... arguments) {
            return body(arguments...) && !(refused == &function && function.Calls() == refusedCall);
        };
    };
    failLate(host.api.Global.Deallocate);
    failLate(host.api.SharedImage.DetachFromImage);
    failLate(host.api.UI.DetachFromUIObject);

    std::map<standin::FunctionBase*, long> calls;
    const auto count = [&](int sign) {
        return [&, sign] {
            for (standin::FunctionBase* function : host.AllFunctions())
                if (!unchecked.contains(function->Name()))
                    calls[function] += sign * function->Calls();
        };
    };
    ASSERT_TRUE(Run(count(-1), count(+1)));

    long runs = 0, failures = 0;
    for (const auto& [function, total] : calls)
        for (long n = 1; n <= total; ++n, ++runs) {
            SCOPED_TRACE(function->Name() + (", call " + std::to_string(n)));
            const auto refuse = [&](long call) {
                refused = function;
                refusedCall = function->Calls() + call;
                if (!releases.contains(function))
                    function->Refuse(call);
            };
            const bool succeeded = Run([&] { refuse(n); }, [&] { refuse(0); });
            failures += !succeeded;
            const bool reported = hostConsole.TakeText().find("***") != std::string::npos;
            EXPECT_TRUE(!messageBoxes.Take().empty() || reported || succeeded);
            ASSERT_THAT(host.TakeFaults(), IsEmpty());
        }
    EXPECT_GT(failures, 0);
    std::cout << runs << " calls refused, " << failures << " failures reported\n";
}

INSTANTIATE_TEST_SUITE_P(, Mishaps, testing::Bool(), [](auto info) { return info.param ? "InPlace" : "NewWindow"; });

} // namespace
} // namespace ovl
