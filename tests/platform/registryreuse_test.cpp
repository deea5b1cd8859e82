// A registry object keeps its statements, the keys it opened and what it last saved from one
// call to the next. None of that may hide a change: made by another object, another program or
// the object itself, it must be seen by the next read and undone by the next save.
#include "registry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::Registry;

const char* const reusedKey = "Software\\Orvandel\\Exam\\RecentFiles";

// Another instance of the exam program. It starts (forks) before this program opens the store,
// since a program must not carry an open store into a fork, and makes its change when told.
class AnotherProgram {
public:
    explicit AnotherProgram(const std::filesystem::path& database, const std::function<bool(Registry&)>& change)
    {
        if (::pipe(gate) != 0)
            return;
        child = ::fork();
        if (child == 0) {
            ::close(gate[1]); // so that a parent that never says go ends the wait
            char go = 0;
            if (::read(gate[0], &go, 1) != 1)
                ::_exit(101);
            Registry other(database);
            ::_exit(change(other) ? 0 : 1);
        }
    }
    ~AnotherProgram()
    {
        ::close(gate[0]);
        ::close(gate[1]);
        if (child > 0 && !finished)
            ::waitpid(child, nullptr, 0);
    }
    AnotherProgram(const AnotherProgram&) = delete;
    AnotherProgram& operator=(const AnotherProgram&) = delete;

    // Whether the change was made.
    bool change()
    {
        if (child <= 0 || ::write(gate[1], "g", 1) != 1)
            return false;
        int status = 0;
        finished = ::waitpid(child, &status, 0) == child;
        return finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int gate[2] = {-1, -1};
    pid_t child = -1;
    bool finished = false;
};

class RegistryReuse : public testing::Test {
protected:
    QTemporaryDir folder;
    std::filesystem::path database = folder.path().toStdString() + "/registry.db";

    // The value as a fresh object finds it.
    std::optional<std::string> storedValue(const std::string& name) const
    {
        Registry reader(database);
        if (!reader.openKey(reusedKey, false))
            return std::nullopt;
        return reader.readString(name);
    }

    // The values of savedList as a fresh object finds them.
    std::vector<std::optional<std::string>> storedList() const;
};

const std::vector<std::pair<std::string, Registry::Value>> savedList = {
    {"lastQBank0", std::string("/home/ann/Algebra.ovb")},
    {"lastQBank1", std::string("")},
    {"lastQResult0", std::string("")},
};

const std::vector<std::optional<std::string>> listAsSaved = {"/home/ann/Algebra.ovb", "", ""};

std::vector<std::optional<std::string>> RegistryReuse::storedList() const
{
    std::vector<std::optional<std::string>> values;
    for (const auto& entry : savedList)
        values.push_back(storedValue(entry.first));
    return values;
}

bool otherValueWritten(Registry& registry)
{
    return registry.openKey(reusedKey, true) && registry.writeString("lastQBank0", "/home/bob/Geometry.ovb");
}

enum class Changer { AnotherObject, AnotherProgram, Saver };

struct ChangeCase {
    const char* shows;
    Changer by;
    std::function<bool(Registry&)> change;
};

// After each change the saver saves the same list again: the store must hold the list, not the
// change, as it did before the saver remembered anything.
const ChangeCase changeCases[] = {
    {"another object writes the value", Changer::AnotherObject, otherValueWritten},
    {"another program writes the value", Changer::AnotherProgram, otherValueWritten},
    {"another program deletes the value", Changer::AnotherProgram,
     [](Registry& r) { return r.openKey(reusedKey, false) && r.deleteValue("lastQBank1"); }},
    {"another program deletes the key and makes it again", Changer::AnotherProgram,
     [](Registry& r) { return r.deleteKey(reusedKey) && otherValueWritten(r); }},
    {"the saver writes the value", Changer::Saver, [](Registry& r) { return r.writeString("lastQBank0", "x"); }},
    {"the saver writes an integer", Changer::Saver, [](Registry& r) { return r.writeInteger("lastQBank0", 3); }},
    {"the saver writes binary data", Changer::Saver, [](Registry& r) { return r.writeBinary("lastQBank0", "x"); }},
    {"the saver deletes the value", Changer::Saver, [](Registry& r) { return r.deleteValue("lastQResult0"); }},
    {"the saver changes the value", Changer::Saver,
     [](Registry& r) {
         return r.changeString("lastQBank0", [](const auto&) { return std::optional<std::string>("x"); });
     }},
    {"the saver deletes the key", Changer::Saver, [](Registry& r) { return r.deleteKey(reusedKey); }},
    {"the saver saves another list", Changer::Saver,
     [](Registry& r) { return r.writeValues({{"lastQBank0", std::string("x")}}); }},
};

TEST_F(RegistryReuse, SavingTheSameListAgainUndoesEveryChangeMadeMeanwhile)
{
    for (const ChangeCase& row : changeCases) {
        SCOPED_TRACE(row.shows);
        std::filesystem::remove(database);
        AnotherProgram another(database, row.change);
        Registry saver(database);
        for (int save = 0; save < 2; ++save) {
            ASSERT_TRUE(saver.openKey(reusedKey, true)) << saver.lastError();
            ASSERT_TRUE(saver.writeValues(savedList)) << saver.lastError();
        }
        bool changed = false;
        if (row.by == Changer::AnotherObject) {
            Registry other(database);
            changed = row.change(other);
        } else {
            changed = row.by == Changer::AnotherProgram ? another.change() : row.change(saver);
        }
        ASSERT_TRUE(changed);
        ASSERT_NE(storedList(), listAsSaved) << "the change shows in the store";

        // Saved into the key still open; when that key was deleted, the save fails and is made
        // again into the key opened anew.
        if (!saver.writeValues(savedList)) {
            ASSERT_TRUE(saver.openKey(reusedKey, true)) << saver.lastError();
            ASSERT_TRUE(saver.writeValues(savedList)) << saver.lastError();
        }
        EXPECT_EQ(storedList(), listAsSaved);
    }
}

// A key the object opened before may be gone or made anew by the time it opens it again.
TEST_F(RegistryReuse, OpeningAKeyAgainFindsItAsTheStoreHoldsItNow)
{
    AnotherProgram deleting(database, [](Registry& other) { return other.deleteKey(reusedKey); });
    AnotherProgram making(database, otherValueWritten);
    Registry user(database);
    ASSERT_TRUE(user.openKey(reusedKey, true));
    ASSERT_TRUE(user.writeString("lastQBank0", "/old.ovb"));
    ASSERT_TRUE(user.openKey(reusedKey, false));

    ASSERT_TRUE(deleting.change());
    EXPECT_FALSE(user.openKey(reusedKey, false));

    ASSERT_TRUE(making.change());
    ASSERT_TRUE(user.openKey(reusedKey, false));
    EXPECT_EQ(user.readString("lastQBank0"), "/home/bob/Geometry.ovb");

    ASSERT_TRUE(user.deleteKey(reusedKey));
    EXPECT_FALSE(user.openKey(reusedKey, false));
    ASSERT_TRUE(user.openKey(reusedKey, true));
    EXPECT_EQ(user.readString("lastQBank0"), std::nullopt);
}

// The list saved into one key is saved into the next key too, though nothing changed since.
TEST_F(RegistryReuse, TheSameListSavedUnderAnotherKeyIsWrittenThere)
{
    Registry saver(database);
    ASSERT_TRUE(saver.openKey(reusedKey, true));
    ASSERT_TRUE(saver.openKey("Software\\Orvandel\\Other", true));
    ASSERT_TRUE(saver.writeValues(savedList));
    ASSERT_TRUE(saver.openKey(reusedKey, false));
    ASSERT_TRUE(saver.writeValues(savedList));
    EXPECT_EQ(storedList(), listAsSaved);
}

// Each call must end its look at the store: a read left open would show the reader an old
// store from then on, and its next write would be refused.
struct ReadCase {
    const char* shows;
    std::function<void(Registry&)> read;
};

const ReadCase readCases[] = {
    {"valueExists", [](Registry& r) { EXPECT_TRUE(r.valueExists("lastQBank0")); }},
    {"readString", [](Registry& r) { EXPECT_EQ(r.readString("lastQBank0"), "/old.ovb"); }},
    {"readInteger of a string", [](Registry& r) { EXPECT_EQ(r.readInteger("lastQBank0"), std::nullopt); }},
    {"readBinary of a string", [](Registry& r) { EXPECT_EQ(r.readBinary("lastQBank0"), std::nullopt); }},
    {"keyExists", [](Registry& r) { EXPECT_TRUE(r.keyExists(reusedKey)); }},
    {"openKey", [](Registry& r) { EXPECT_TRUE(r.openKey(reusedKey, false)); }},
    {"valueNames", [](Registry& r) { EXPECT_EQ(r.valueNames().size(), 1u); }},
    {"writeValues with nothing to write",
     [](Registry& r) { EXPECT_TRUE(r.writeValues({{"lastQBank0", std::string("/old.ovb")}})); }},
};

TEST_F(RegistryReuse, AfterAnyReadTheNextCallSeesOtherProgramsWrites)
{
    for (const ReadCase& row : readCases) {
        SCOPED_TRACE(row.shows);
        std::filesystem::remove(database);
        Registry reader(database);
        ASSERT_TRUE(reader.openKey(reusedKey, true));
        ASSERT_TRUE(reader.writeString("lastQBank0", "/old.ovb"));
        row.read(reader);
        Registry writer(database);
        ASSERT_TRUE(otherValueWritten(writer));
        EXPECT_EQ(reader.readString("lastQBank0"), "/home/bob/Geometry.ovb");
        EXPECT_TRUE(reader.writeString("lastQBank1", "/new.ovb")) << reader.lastError();
        EXPECT_EQ(storedValue("lastQBank1"), "/new.ovb");
    }
}

// A call that failed half way leaves its statement ready for the next call.
TEST_F(RegistryReuse, AfterAFailedWriteTheSameWritesWorkAgain)
{
    Registry writer(database);
    ASSERT_TRUE(writer.openKey(reusedKey, true));
    Registry other(database);
    ASSERT_TRUE(other.deleteKey(reusedKey));
    EXPECT_FALSE(writer.writeString("lastQBank0", "/lost.ovb"));
    EXPECT_FALSE(writer.writeValues(savedList));
    ASSERT_TRUE(writer.openKey(reusedKey, true)) << writer.lastError();
    EXPECT_TRUE(writer.writeString("lastQBank1", "/kept.ovb")) << writer.lastError();
    EXPECT_TRUE(writer.writeValues(savedList)) << writer.lastError();
    EXPECT_EQ(storedList(), listAsSaved);
}

} // namespace
