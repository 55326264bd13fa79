#include "examples/Scene.h"
#include "standin/command/Raster.h"
#include "support/TemporaryFolder.h"

#include <cstring>
#include <numeric>
#include <sys/wait.h>
#include <unistd.h>

namespace ovl {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int width = 200, height = 150;

class Command : public testing::Test {
protected:
    Command()
    {
        WriteScene("reference.tif", {});
        WriteScene("target.tif", {11.5, -7.25});
    }

    void WriteScene(const char* name, const scene::Motion& motion) const
    {
        const standin::Raster raster(width, height, 1, 64, true);
        std::memcpy(raster.Plane(0), scene::Sample(width, height, motion).data(), raster.PlaneSize());
        standin::WriteImageFile(folder / name, raster);
    }

    /// The exit status. `shell` may put something before the command, which runs in the folder.
    int Run(const std::string& arguments, const std::string& shell = "") const
    {
        const std::string line =
            "cd '" + folder.Path().string() + "' && " + shell + "'" VELQUOR_RUN "' " + arguments + " >stdout 2>stderr";
        return WEXITSTATUS(std::system(line.c_str()));
    }

    const std::string pair = "--reference reference.tif --target target.tif --large ";
    TemporaryFolder folder;
};

TEST_F(Command, RegistersTwoFiles)
{
    const std::string target = folder.Read("target.tif");
    const std::vector<double> truth = scene::Sample(width, height);
    const int probe = 70 * width + 90;

    ASSERT_EQ(Run(pair + "--output out.png --sample Int16 --step 2 --threads 2"), 0) << folder.Read("stderr");
    EXPECT_THAT(folder.Read("stdout"), testing::AllOf(HasSubstr("layers:5\n"), HasSubstr(": done\n"),
                                                      Not(HasSubstr("<")), Not(HasSubstr("\b"))));
    EXPECT_EQ(folder.Read("stderr"), "");
    const standin::Raster converted = standin::ReadImageFile(folder / "out.png");
    EXPECT_NEAR(reinterpret_cast<uint16_t*>(converted.Plane(0))[probe] / 65535.0, truth[probe], 0.005);

    ASSERT_EQ(Run(pair + "--output out.tif --replace"), 0);
    const standin::Raster replaced = standin::ReadImageFile(folder / "out.tif");
    EXPECT_NEAR(reinterpret_cast<double*>(replaced.Plane(0))[probe], truth[probe], 0.005);
    EXPECT_TRUE(folder.Read("target.tif") == target);
}

TEST_F(Command, FailsWithAMessageAndLeavesTheOutputAlone)
{
    const standin::Raster flat(width, height, 1, 8, false);
    std::memset(flat.Plane(0), 100, flat.PlaneSize());
    standin::WriteImageFile(folder / "flat.png", flat);
    const standin::Raster counts(width, height, 1, 32, true);
    const auto first = reinterpret_cast<float*>(counts.Plane(0));
    std::iota(first, first + width * height, 0.0f);
    standin::WriteImageFile(folder / "counts.tif", counts);
    folder.Write("empty.tif", "");
    folder.Write("text.tif", "no image");
    folder.Write("out.png", "precious");

    const std::string rest = " --target target.tif --output out.png";
    const std::tuple<std::string, int, const char*> cases[] = {
        {"--reference missing.tif" + rest, 1, "missing.tif: No such file"},
        {"--reference empty.tif" + rest, 1, "empty.tif: the file is empty"},
        {"--reference text.tif" + rest, 1, "neither a TIFF nor a PNG"},
        {"--reference counts.tif" + rest, 1, "counts.tif: floating-point samples must be scaled"},
        {"--reference flat.png" + rest, 1, "Singular matrix."},
        {pair + "--output out.png", 1, "use --sample Int16"},
        {pair + "--output nowhere/out.tif", 1, "nowhere/out.tif: No such file"},
        {pair + "--output out.png --module text.tif", 1, "text.tif"},
        {pair + "--output out.jpg", 2, "must end in"},
        {pair + "--output out.png --step 6", 2, "--step"},
        {pair, 2, "--output is required"}};
    for (const auto& [arguments, status, message] : cases) {
        EXPECT_EQ(Run(arguments), status) << arguments;
        EXPECT_THAT(folder.Read("stderr"), HasSubstr(message));
        EXPECT_EQ(folder.Read("out.png"), "precious");
    }
    for (const std::string output : {"out.png", "out.tif"}) {
        EXPECT_EQ(Run(pair + "--sample Int16 --output " + output, "ulimit -f 20 && "), 1);
        EXPECT_THAT(folder.Read("stderr"), HasSubstr(output + ": File too large"));
    }
    EXPECT_EQ(folder.Read("out.png"), "precious");
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("out.png", Not(testing::StartsWith("out"))));
}

TEST_F(Command, RefusesAnOutputThatCannotBeWrittenBeforeReadingTheImages)
{
    std::filesystem::create_directory(folder / "folder.tif");
    std::vector<std::pair<std::string, const char*>> cases = {{"nowhere/out.tif", "nowhere/out.tif: No such file"},
                                                              {"target.tif/out.tif", "target.tif/out.tif: Not a dir"},
                                                              {"folder.tif", "folder.tif: Is a directory"}};
    // Permissions do not stop root, who may then write there.
    if (geteuid() != 0) {
        std::filesystem::create_directory(folder / "locked");
        std::filesystem::permissions(folder / "locked",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        cases.emplace_back("locked/out.tif", "locked/out.tif: Permission denied");
    }
    for (const auto& [output, message] : cases) {
        // The reference is missing, so any other complaint shows that the output came second.
        EXPECT_EQ(Run("--reference missing.tif --target target.tif --output " + output), 1) << output;
        EXPECT_THAT(folder.Read("stderr"), HasSubstr(message));
        EXPECT_EQ(folder.Read("stdout"), "");
    }
}

TEST_F(Command, AnInterruptAborts)
{
    // The command writes to a full pipe, so it cannot end before it has caught the signal (the second bit of the mask).
    folder.Write("interrupt.sh", R"(
        mkfifo pipe
        exec 3<>pipe 4<pipe
        dd if=/dev/zero of=pipe oflag=nonblock bs=4096 2>/dev/null
        "$@" >pipe 3>&- &
        until grep -Ezq 'Name:.velquor-run.*SigCgt:.[0-9a-f]{15}[2367abef]' /proc/$!/status; do sleep 0.01; done
        kill -INT $!
        exec 3>&-
        cat <&4
        wait $!)");
    EXPECT_EQ(Run(pair + "--output out.tif", "sh interrupt.sh "), 130);
    EXPECT_THAT(folder.Read("stdout"), Not(HasSubstr("Translate dx")));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.tif"));
}

} // namespace
} // namespace ovl
