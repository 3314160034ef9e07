/*
 * Exercises loading and saving through real files: pictures, fonts, property lists and the
 * key-value store. Each test writes its input into the fixture's resource folder, loads it through
 * the engine, then checks both the result and the log lines. The expected logs are exact lists, so
 * an extra or repeated line fails a test just as a missing one does. The store tests reopen the
 * same path with a second Store, which shows what reached the disk rather than what the first
 * object remembers.
 */
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "engine/core/Store.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/Stage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

using Resources = Stage;

TEST_F(Resources, AMissingOrBrokenPictureCostsOneLineAndShowsNothing) {
    const std::string whole = readFile(resource("red.png")).value();
    std::string scrambled = whole;
    // Skips the four letters of the chunk type, so the eight overwritten bytes fall in the
    // compressed pixel data while the signature and header stay intact.
    scrambled.replace(whole.find("IDAT") + 4, 8, 8, '\xff');
    writeFile("truncated.png", whole.substr(0, whole.size() - 20));
    writeFile("scrambled.png", scrambled);
    writeFile("empty.png", "");

    for (const std::string name : {"absent.png", "truncated.png", "scrambled.png", "empty.png"}) {
        addSprite(name, {50, 40});
        // The second sprite repeats the failed load, yet the log below must still hold one line.
        addSprite(name, {50, 40});
        EXPECT_EQ(pixel({50, 40}), colors::black);
        EXPECT_THAT(log(), ElementsAre(StartsWith("missing: " + name)));
    }
}

TEST_F(Resources, ANameMayDifferFromItsFileInCase) {
    addSprite("RED.png", {50, 40});
    EXPECT_EQ(pixel({50, 40}), colors::red);
}

TEST_F(Resources, AFontThatIsNotInstalledCostsOneLine) {
    // A positive width shows that the text is still laid out, in some other font.
    EXPECT_GT(make<Label>("a", "No Such Font", 20)->contentSize().width, 0);
    make<Label>("b", "No Such Font", 20);
    EXPECT_THAT(log(), ElementsAre(StartsWith("missing: No Such Font")));
}

TEST_F(Resources, APropertyListGivesItsValuesAndFallbacksForTheRest) {
    writeFile("table.plist", R"(<?xml version="1.0"?><plist version="1.0"><!-- A comment. --><dict>
        <key>words</key><array><string>R&amp;D</string><string/><string>Счёт</string></array>
        <key>size</key><real>-1.5</real> <key>on</key><true/> <key>odd</key><real>nan</real></dict></plist>)");
    const Plist table = Plist::load("table.plist");

    ASSERT_EQ(table["words"].items().size(), 3);
    EXPECT_EQ(table["words"].items()[0].text(), "R&D");
    EXPECT_EQ(table["words"].items()[2].text(), "Счёт");
    EXPECT_EQ(table["size"].number(), -1.5);
    EXPECT_TRUE(table["on"].flag());
    // The text nan does not count as a number, so the caller's fallback of 7 comes back.
    EXPECT_EQ(table["odd"].number(7), 7);
    // Looking up an absent key gives a value that can itself be looked up, so a chain needs no
    // check at each step.
    EXPECT_EQ(table["absent"]["deeper"].text("none"), "none");
}

TEST_F(Resources, AMalformedPropertyListCostsOneLineAndEmitsNothing) {
    int count = 0;
    // The cases range from no text at all, through a well-formed list with no content, to one cut
    // off inside a closing tag.
    for (const char* text : {"", "words", "<plist/>", "<html><p/></html>", "<plist><dict><key>maxParticles</ke"}) {
        const std::string name = std::to_string(++count) + ".plist";
        writeFile(name, text);
        ParticleSystem* emitter = root().add(make<ParticleSystem>(name));
        emitter->restart();
        // Gives a wrongly running emitter time to produce particles before the count is read.
        wait(0.5);
        screen();
        EXPECT_EQ(emitter->particleCount(), 0);
        EXPECT_THAT(log(), ElementsAre(StartsWith("missing: " + name)));
    }
}

class Stores : public Stage {
protected:
    void save(int coins) const {
        Store store(path);
        store.setInt("coins", coins);
        store.flush();
    }

    const std::string path = resource("store.txt");
};

TEST_F(Stores, KeepWhatWasFlushedAndNothingElse) {
    Store first(path);
    // The key contains an equals sign, so the reader must not split at the first one. The lowest
    // int is written as a subtraction because 2147483648 does not fit an int.
    first.setInt("a key = with spaces", -2147483647 - 1);
    first.setBool("flag", true);
    first.flush();
    // Set after the flush, so the second store must read 0 for it.
    first.setInt("late", 1);

    const Store second(path);
    EXPECT_EQ(second.getInt("a key = with spaces"), -2147483647 - 1);
    EXPECT_TRUE(second.getBool("flag"));
    EXPECT_EQ(second.getInt("late"), 0);
}

TEST_F(Stores, LinesEndingInCarriageReturnAndNewlineReadAsTheSameLines) {
    writeFile("store.txt", "coins=5\r\nlevel=-3\nend\r\n");
    const Store store(path);
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_EQ(store.getInt("level"), -3);
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(Stores, ADamagedOneReadsAsEmptyAndIsSetAsideNotOverwritten) {
    // In order: no content, no closing end line, a value cut off, a number too large for int, and
    // 64 zero bytes.
    const std::string damaged[] = {"", "coins=5\n", "coins=5\nlevel=", "coins=5\nlevel=99999999999\nend\n",
                                   std::string(64, '\0')};
    for (const std::string& text : damaged) {
        writeFile("store.txt", text);
        // Even where the coins=5 line is intact the answer is 0: one bad part rejects the whole
        // file.
        EXPECT_EQ(Store(path).getInt("coins"), 0);
        EXPECT_THAT(log(), ElementsAre(HasSubstr("damaged")));
        // Puts a good file at the path, which must not destroy the damaged one set aside before
        // it.
        save(1);
    }

    Trace setAside;
    for (const auto& entry : std::filesystem::directory_iterator(resources.path())) {
        if (entry.path().string().starts_with(path + ".damaged"))
            setAside.push_back(readFile(entry.path()).value());
    }
    // Directory order is unspecified, so only the contents are compared. All five must survive, so
    // each needs a file name of its own.
    EXPECT_THAT(setAside, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(Stores, OneThatCannotBeWrittenKeepsItsValuesForTheNextFlush) {
    save(1);
    // File modes do not stop root, but a folder in the draft's place stops everyone.
    std::filesystem::create_directory(path + ".new");
    Store store(path);
    store.setInt("coins", 2);
    store.flush();
    EXPECT_THAT(log(), ElementsAre(StartsWith("cannot write")));
    EXPECT_EQ(store.getInt("coins"), 2);
    // The failed flush leaves the earlier file readable with its old value.
    EXPECT_EQ(Store(path).getInt("coins"), 1);

    std::filesystem::remove(path + ".new");
    store.flush();
    EXPECT_EQ(Store(path).getInt("coins"), 2);
}

TEST_F(Stores, AProcessKilledWhileFlushingLeavesTheOldOneOrTheNew) {
    constexpr int keys = 300;
    const auto flushGeneration = [&](Store& store, int generation) {
        // Long keys make about 300 KB per flush, which gives the kill a fair chance of landing in
        // the middle of a write.
        for (int key = 0; key < keys; ++key)
            store.setInt(std::to_string(key) + std::string(1000, 'k'), generation);
        store.setInt("first", generation);
        store.setInt("~last", generation);
        store.flush();
    };
    Store original(path);
    // A complete file must exist before the first fork, or an early kill could leave nothing to
    // read.
    flushGeneration(original, 1);

    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child writes until it is killed.
            for (int generation = 2;; ++generation)
                flushGeneration(original, generation);
        }
        // The delay grows from 0 to 20300 microseconds, so the kills strike at different points of
        // the child's work.
        usleep(round * 700);
        kill(writer, SIGKILL);
        // Waits until the child is gone, so nothing is still writing when the file is read.
        waitpid(writer, nullptr, 0);

        const Store survivor(path);
        ASSERT_GT(survivor.getInt("first"), 0);
        // Both keys get the same number in each generation, so a difference would reveal a mixture
        // of two flushes.
        ASSERT_EQ(survivor.getInt("first"), survivor.getInt("~last"));
    }
}

} // namespace
} // namespace engine
