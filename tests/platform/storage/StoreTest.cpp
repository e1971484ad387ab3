/*
 * Tests the key-value store against real files, processes and limits of the operating system. Each
 * test has its own data directory, and each TestWorld made on it stands for one run of the game,
 * so a second Start sees only what the first left on disk. Tests of kills and of parallel runs
 * fork children that write to the same directory. The log's warnings show whether the store
 * noticed trouble.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/math/RandomSource.h"
#include "platform/storage/Store.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test {
protected:
    /// One start of the game on the same data directory.
    TestWorld Start() const { return TestWorld({.dataDirectory = directory.Path()}); }

    // Returns the child's id in the parent, while the child runs `body` in a world of its own and
    // never returns to the test. _exit skips destructors and exit handlers, so the child does not
    // tear down its copy of the fixture. Exit code 0 means that nothing was warned about.
    pid_t InOtherProcess(const std::function<void()>& body) const {
        const pid_t child = fork();
        if (child != 0) return child;
        const TestWorld run = Start();
        body();
        _exit(run.log.Warnings().empty() ? 0 : 1);
    }

    // Gives the raw status, which is 0 only for a child that left with exit code 0. A killed child
    // has to be told apart with WIFSIGNALED.
    static int Wait(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    TemporaryDirectory directory;
    std::string file = directory.Path() + "/store.db";
};

TEST_F(StoreTest, ValuesSurviveARestartAndOtherTypesReadAsTheDefault) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 21 visible characters, the zero and 0xff make 23.
    const std::string awkward("'); DROP TABLE store;\0\xff", 23);
    {
        const TestWorld run = Start();
        Store::SetInt("int", -2147483647);
        Store::SetFloat("whole float", 3);
        Store::SetFloat("float", 0.1f);
        Store::SetString(awkward, awkward);
        Store::SetString("empty", "");
        Store::SetInt("deleted", 1);
        Store::DeleteKey("deleted");
    }
    const TestWorld run = Start();
    EXPECT_EQ(Store::GetInt("int"), -2147483647);
    EXPECT_EQ(Store::GetFloat("float"), 0.1f);
    EXPECT_EQ(Store::GetString(awkward), awkward);
    EXPECT_EQ(Store::GetString("empty", "default"), "");
    EXPECT_FALSE(Store::HasKey("deleted"));
    // The stored 3 would fit an int, yet the value keeps the type it was written with, so the
    // default 7 comes back.
    EXPECT_EQ(Store::GetInt("whole float", 7), 7);
    EXPECT_EQ(Store::GetFloat("int", 7), 7);
    EXPECT_EQ(Store::GetString("int", "default"), "default");
    EXPECT_THAT(run.log.Warnings(), IsEmpty());
}

TEST_F(StoreTest, EveryAcknowledgedWriteSurvivesAKill) {
    RandomSource random(1);
    // One more than the last number whose acknowledgement was read. A write that finished without
    // being acknowledged is simply repeated by the next writer.
    int next = 0;
    for (int kills = 0; kills < 40; ++kills) {
        int acknowledgements[2];
        ASSERT_EQ(pipe(acknowledgements), 0);
        const pid_t writer = InOtherProcess([&] {
            for (int i = next;; ++i) {
                Store::SetInt(std::to_string(i), i);
                // Sent only after SetInt has returned, so a number in the pipe claims that its
                // value is already kept.
                if (write(acknowledgements[1], &i, sizeof i) != sizeof i) return;
            }
        });
        // Were this end left open in the parent, read would wait for ever after the kill instead
        // of returning 0.
        close(acknowledgements[1]);
        // The kill lands at some moment after one of the first few writes.
        int untilKill = random.Range(1, 6);
        for (int written = 0; read(acknowledgements[0], &written, sizeof written) > 0; next = written + 1) {
            // `continue` still runs the loop's `next = written + 1`. After the kill the loop goes
            // on to drain the pipe, and the counter, now below zero, does not trigger a second
            // kill.
            if (--untilKill != 0) continue;
            usleep(random.Range(0, 1500));
            kill(writer, SIGKILL);
        }
        close(acknowledgements[0]);
        ASSERT_TRUE(WIFSIGNALED(Wait(writer)));
    }
    const TestWorld run = Start();
    for (int i = 0; i < next; ++i) ASSERT_EQ(Store::GetInt(std::to_string(i), -1), i);
    EXPECT_THAT(run.log.Warnings(), IsEmpty());
}

TEST_F(StoreTest, TwoRunningCopiesLoseNothing) {
    const auto writeAs = [this](const std::string& name) {
        return InOtherProcess([&] {
            for (int i = 0; i < 40; ++i) Store::SetInt(name + std::to_string(i), i);
        });
    };
    // Both children are forked while the list is built, before the first Wait, so they write at
    // the same time.
    for (const pid_t copy : {writeAs("a"), writeAs("b")}) EXPECT_EQ(Wait(copy), 0);
    const TestWorld run = Start();
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Store::GetInt("a" + std::to_string(i)) + Store::GetInt("b" + std::to_string(i)), 2 * i);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    {
        const TestWorld run = Start();
        Store::SetInt("money", 5);
    }
    const std::string sound = ReadFile(file);
    // The rounds run in this order because files set aside earlier stay there, and each further
    // one gets the next number.
    const std::pair<std::string, std::string> damages[]{{"not a database at all", ".damaged"},
                                                        {sound.substr(0, sound.size() / 2 + 9), ".damaged-2"},
                                                        {sound.substr(0, 4096) + std::string(4096, 'x'), ".damaged-3"}};
    for (const auto& [content, suffix] : damages) {
        WriteFile(file, content);
        const TestWorld run = Start();
        // The damaged content yields no value, and the write below goes to a fresh store.
        EXPECT_EQ(Store::GetInt("money", -1), -1);
        Store::SetInt("money", 6);
        EXPECT_THAT(run.log.Warnings(), ElementsAre(HasSubstr(file + suffix)));
    }
    for (const auto& [content, suffix] : damages) EXPECT_EQ(ReadFile(file + suffix), content);
    const TestWorld run = Start();
    EXPECT_EQ(Store::GetInt("money"), 6);
}

TEST_F(StoreTest, NoMutationOfTheFileCrashesOrLosesIt) {
    {
        const TestWorld run = Start();
        Store::SetString("text", std::string(300, 't'));
    }
    const std::string sound = ReadFile(file);
    // The two ends of the file's two pages hold nearly all that matters.
    constexpr int kBusyPlaces[]{0, 3996, 4096, 7850};
    RandomSource random(3);
    for (int round = 0; round < 60; ++round) {
        std::string mutated = sound;
        mutated[random.Pick(kBusyPlaces) + random.Range(0, 100)] = static_cast<char>(random.Range(0, 256));
        // A new directory each round means that nothing was set aside before, so the name carries
        // no number.
        const TemporaryDirectory place;
        WriteFile(place.Path() + "/store.db", mutated);

        const TestWorld run({.dataDirectory = place.Path()});
        Store::SetInt("money", round);
        EXPECT_EQ(Store::GetInt("money", -1), round);
        EXPECT_LE(run.log.Warnings().size(), 1u);
        const std::string aside = place.Path() + "/store.db.damaged";
        // Either the store could still use the file, or it kept the mutated bytes exactly as they
        // were.
        EXPECT_TRUE(!std::filesystem::exists(aside) || ReadFile(aside) == mutated);
    }
}

TEST_F(StoreTest, AFullDiskGivesOneWarningAndKeepsValuesInMemory) {
    const TestWorld run = Start();
    Store::SetInt("kept", 1);
    Store::SetInt("deleted", 1);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    const rlimit full{0, limit.rlim_max};
    // Writing past the limit raises this signal, which would end the process by default. Ignored,
    // it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Store::SetInt("new", 2);
    Store::DeleteKey("deleted");
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Store::GetInt("kept"), 1);
    EXPECT_EQ(Store::GetInt("new"), 2);
    EXPECT_FALSE(Store::HasKey("deleted"));
    // Two changes failed, the write and the deletion, but only the first is reported.
    EXPECT_EQ(run.log.Warnings().size(), 1u);
}

TEST_F(StoreTest, ADirectoryThatCannotBeMadeGivesOneWarning) {
    // A plain file stands where the path needs a directory, so "store.db/below" cannot be created.
    WriteFile(file, "in the way");
    const TestWorld run({.dataDirectory = file + "/below"});
    Store::SetInt("money", 2);
    EXPECT_EQ(Store::GetInt("money"), 2);
    EXPECT_EQ(run.log.Warnings().size(), 1u);
}

}  // namespace
}  // namespace ll
