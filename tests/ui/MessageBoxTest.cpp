/*
 * Checks message boxes in two settings: with a test host, whose call is compared argument by
 * argument, and without one, where the message goes to an xmessage program found through the
 * search path. For the second, the fixture puts a small script in its place and reads back the
 * arguments it wrote down.
 */
#include "ui/MessageBox.h"
#include "support/HostTest.h"

#include <filesystem>
#include <fstream>

namespace ovl {
namespace {

using MessageBoxes = HostTest;

TEST_F(MessageBoxes, TheHostGetsTheValuesInItsOwnOrderAndAnswers)
{
    MessageBox box("text", "", StdIcon(9), StdButton(5), StdButton(6), StdButton(7), 1, 2);
    EXPECT_EQ(box.Result(), StdButton::NoButton);
    // The icon comes first in the constructor but last in the host call, and an empty caption is
    // passed as null.
    EXPECT_THAT(host.Record([&] { box.Execute(); }),
                testing::ElementsAre(R"(MessageBox("text", null, 5, 6, 7, 1, 2, 9))"));
    EXPECT_EQ(box.Result(), StdButton(5));
}

/// Makes the search path one new directory, with an xmessage that only writes down its arguments.
class MessageBoxesWithoutAHost : public testing::Test {
protected:
    MessageBoxesWithoutAHost()
    {
        std::filesystem::create_directory(directory);
        // The format is repeated for each argument, so the brackets show where one ends and the
        // next begins. The log lies beside the script, as xmessage.log.
        std::ofstream(program) << "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.log\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        setenv("PATH", directory.c_str(), true);
    }

    ~MessageBoxesWithoutAHost() override
    {
        // The search path belongs to the whole process, so later tests would miss their programs
        // without this.
        setenv("PATH", oldPath.c_str(), true);
        std::filesystem::remove_all(directory);
    }

    std::string ArgumentsFor(const String& caption, const String& text) const
    {
        MessageBox box(text, caption, StdIcon::Error, StdButton(5), StdButton::NoButton, StdButton::NoButton, 0, -1);
        EXPECT_EQ(box.Execute(), StdButton::Ok);
        std::string line;
        std::getline(std::ifstream(program + ".log"), line);
        // A log left behind would be read as the answer of a later box whose program didn't run.
        std::filesystem::remove(program + ".log");
        return line;
    }

    // Read before the constructor's body replaces the path.
    const std::string oldPath = std::getenv("PATH");
    const std::string directory = testing::TempDir() + "velquor-xmessage-" + std::to_string(getpid());
    const std::string program = directory + "/xmessage";
};

TEST_F(MessageBoxesWithoutAHost, XMessageGetsTheMessageAsOneHarmlessArgument)
{
    // The space before "-file" keeps the text from looking like an option. An embedded null
    // character cuts the caption short, and other characters keep their low byte: U+0141 becomes
    // A, while U+0100 would become a null and turns into a question mark.
    const std::tuple<String, String, std::string> cases[] = {
        {"Error", "a \"b\" $(c); 'd'", "Error: a \"b\" $(c); 'd'"},
        {"", "", ""},
        {"", "-file", " -file"},
        {String("cut") + u'\0' + "off", u"\u0141\u0100 rest", "cut: A? rest"}};
    for (const auto& [caption, text, message] : cases)
        EXPECT_EQ(ArgumentsFor(caption, text), "[-buttons][Ok:0][-default][Ok][-center][" + message + "]");

    // Without any program the box must still return Ok.
    std::filesystem::remove(program);
    EXPECT_EQ(ArgumentsFor("", "unseen"), "");
}

} // namespace
} // namespace ovl
