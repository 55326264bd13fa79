/*
 * Checks that console output and status calls take a different path for each kind of thread. On
 * the root thread they go straight to the host; in a worker, text is collected in the thread
 * object until the root flushes it, and the status calls stay within the worker. The last test
 * lets each host function fail in turn and expects its name in the exception.
 */
#include "host/Console.h"
#include "host/APIError.h"
#include "support/HostTest.h"
#include "support/Worker.h"

namespace ovl {
namespace {

using Consoles = HostTest;

// The expected texts depend on this order. On the root thread Clear leaves its mark after the
// text; in a worker it does not discard what was collected.
void UseEverything(Console& console)
{
    console << "n=" << 5 << " x=" << 1.0 / 3;
    console.WriteLn();
    console.CriticalLn("x");
    console.Clear();
    console.Flush();
    console.ResetStatus();
    console.DisableAbort();
    console.EnableAbort();
    console.Abort();
}

TEST_F(Consoles, TheRootThreadWritesToTheMainConsoleAndControlsTheStatus)
{
    Console console;
    UseEverything(console);
    EXPECT_EQ(hostConsole.Text(), "n=5 x=0.3333333333333333\n\x1b[31mx\x1b[39m\n<clr>");
    EXPECT_TRUE(console.AbortEnabled() && console.AbortRequested() && console.IsValid() && console.Show());

    // The highest bit is the abort request and the other one means waiting, so Suspended must
    // remain false.
    host.api.Global.GetProcessStatus = [] { return 0x80000004; };
    EXPECT_TRUE(console.AbortRequested() && console.Waiting());
    EXPECT_FALSE(console.AbortEnabled() || console.Suspended());
}

TEST_F(Consoles, AWorkerKeepsItsTextUntilTheRootFlushesIt)
{
    const Console root;
    Worker worker([&] {
        Console console;
        UseEverything(console);
        EXPECT_FALSE(console.Show() || root.IsCurrentThreadConsole());
        EXPECT_TRUE(console.IsCurrentThreadConsole());
        // A flush from inside the worker must do nothing: the host console is still empty after
        // Complete.
        worker.FlushConsoleOutputText();
    });
    worker.Complete();
    EXPECT_EQ(hostConsole.Text(), "");
    EXPECT_EQ(hostConsole.Status(), 0u);

    // The first flush hands over the text and empties the store, so the second adds nothing and
    // the text appears once.
    worker.FlushConsoleOutputText();
    worker.FlushConsoleOutputText();
    EXPECT_EQ(hostConsole.Text(), "<end><cbr>n=5 x=0.3333333333333333\n\x1b[31mx\x1b[39m\n<end><cbr>");
}

TEST_F(Consoles, InputIsCopiedAndItsBlockGivenBack)
{
    EXPECT_EQ(Console().ReadString(), "");
    for (const char16_t* typed : {u"yes", u""}) {
        host.api.Global.ReadConsoleString = [&](auto...) { return modules.AllocateText(typed); };
        EXPECT_EQ(Console().ReadString(), typed);
    }
}

TEST_F(Consoles, EveryRefusalIsRaisedByName)
{
    auto& api = host.api.Global;
    for (standin::FunctionBase* function : std::initializer_list<standin::FunctionBase*>{
             &api.GetConsole, &api.WriteConsole, &api.FlushConsole, &api.ResetProcessStatus, &api.EnableAbort,
             &api.DisableAbort, &api.Abort}) {
        // A refusal covers one call. If it lasted, GetConsole, refused first, would fail in the
        // later rounds too and the names would not match. The console is created inside the try
        // block so that this failure is caught as well.
        function->Refuse();
        try {
            Console console;
            UseEverything(console);
            ADD_FAILURE() << function->Name();
        } catch (const APIFunctionError& error) {
            EXPECT_EQ("Global/" + error.Message(), String(function->Name()) + "(): Low-level API function error");
        }
    }
}

} // namespace
} // namespace ovl
