// The settings store stands in for the registry that every program of the suite reads and
// writes at once: names must match as the registry matches them, types must survive, and no
// program may lose a value to another or to a damaged file.
#include "registry.h"
#include "reporter.h"

#include "filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::Registry;
using platform::RegistryRoot;

// Checks platform::Registry from single calls up to several processes sharing one database file.
// The table rows run their calls on a fresh store with this key open and turn the outcomes into
// text through shown and inOrder, so one string comparison covers a whole sequence. The later
// tests look at what passes between objects, at damaged or unusable files and at forked processes
// that write together. Messages from the store land in CapturedReports, which the fixture installs
// before a test body runs.
const char* const testKey = "Software\\Orvandel\\Test";

// The quotes keep an empty string, shown as "", apart from a missing value, shown as none.
std::string shown(const std::optional<std::string>& value)
{
    return value ? "\"" + *value + "\"" : "none";
}

std::string shown(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : "none";
}

// Plain ints and string literals would also choose this overload, since their conversion to bool
// ranks ahead of building an optional. That is why the rows pass integers read with a fallback
// through std::to_string.
std::string shown(bool value)
{
    return value ? "true" : "false";
}

// The outcomes of calls joined by ","; the braces make the calls run from left to right.
std::string inOrder(std::initializer_list<std::string> outcomes)
{
    std::string text;
    for (const std::string& outcome : outcomes) {
        // Comparing addresses finds the first outcome even when texts are equal or empty. An empty
        // last outcome leaves a trailing comma, so "false,false," ends with an empty lastError.
        if (&outcome != outcomes.begin())
            text += ",";
        text += outcome;
    }
    return text;
}

std::string shown(const std::vector<std::string>& names)
{
    std::string text = "[";
    // Names are not quoted, so the empty name of the default value shows as nothing before the
    // first comma, as in "[,A,b,c]".
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i ? "," : "") + names[i];
    return text + "]";
}

// Collects what the store reports instead of writing it to standard error.
class CapturedReports {
public:
    CapturedReports()
    {
        // The reporter holds this object's address, so the object must stay in place while
        // installed. Each message is copied into a string, because the view need not outlive the
        // call.
        platform::setReporter([this](std::string_view message) { messages.emplace_back(message); });
    }
    // Clearing the reporter keeps later messages from reaching a list that no longer exists.
    ~CapturedReports() { platform::setReporter({}); }
    std::vector<std::string> messages;
};

class RegistryTest : public testing::Test {
protected:
    QTemporaryDir folder;
    // Built from folder, so it must be declared after it: members are initialised in the order of
    // declaration.
    std::filesystem::path database = folder.path().toStdString() + "/registry.db";
    CapturedReports reports;
};

struct CallCase {
    const char* shows;
    std::function<std::string(Registry&)> calls; // run with testKey open; the outcome as text
    std::string expected;
};

// Rows do not depend on each other. Within a row the order of calls matters, because the registry
// object keeps one open key and one root between calls.
const CallCase callCases[] = {
    {"value names ignore case",
     [](Registry& r) {
         r.writeInteger("ShowEditRollovers", 1);
         return shown(r.readInteger("showEditRollovers"));
     },
     "1"},
    {"a name keeps the spelling it was first written with",
     [](Registry& r) {
         r.writeInteger("ShowHistory", 1);
         // The second write reaches the same value: one name is listed, in its first spelling, and
         // it now holds 0.
         r.writeInteger("showHistory", 0);
         return inOrder({shown(r.valueNames()), shown(r.readInteger("SHOWHISTORY"))});
     },
     "[ShowHistory],0"},
    {"a string is not read as an integer",
     [](Registry& r) {
         r.writeString("TextEdFontSize", "8");
         // The text "8" is not converted. The call without a fallback gives none, and the one with
         // a fallback gives 10 just as it would for a missing value.
         return inOrder({shown(r.readInteger("TextEdFontSize")), std::to_string(r.readInteger("TextEdFontSize", 10))});
     },
     "none,10"},
    {"an integer is not read as a string",
     [](Registry& r) {
         r.writeInteger("TextEdFontName", 5);
         return inOrder({shown(r.readString("TextEdFontName")), r.readString("TextEdFontName", "Tahoma")});
     },
     "none,Tahoma"},
    {"a missing value reads as nothing or the fallback, and is no failure",
     [](Registry& r) {
         return inOrder({shown(r.readString("x")), shown(r.readInteger("x")), r.readString("x", "d"),
                         std::to_string(r.readInteger("x", -1)), shown(r.valueExists("x")), r.lastError()});
     },
     "none,none,d,-1,false,"},
    {"writing a value of another type replaces the type",
     [](Registry& r) {
         r.writeString("v", "text");
         r.writeInteger("v", 7);
         return inOrder({shown(r.readString("v")), shown(r.readInteger("v"))});
     },
     "none,7"},
    {"strings keep every byte",
     [](Registry& r) {
         // The length is given because the literal holds a zero byte, at which the string would
         // otherwise end after "a".
         const std::string bytes("a\0\xFF\r\n\xE9", 6);
         r.writeString("bytes", bytes);
         return r.readString("bytes") == bytes ? std::string("same") : shown(r.readString("bytes"));
     },
     "same"},
    {"an empty string is a value",
     [](Registry& r) {
         r.writeString("empty", "");
         return inOrder({shown(r.valueExists("empty")), shown(r.readString("empty"))});
     },
     "true,\"\""},
    {"binary data is a type of its own",
     [](Registry& r) {
         const std::string bytes("\x01\x00\x02", 3);
         r.writeBinary("bin", bytes);
         return inOrder({shown(r.readBinary("bin") == bytes), shown(r.readString("bin"))});
     },
     "true,none"},
    {"integers keep their sign and range",
     [](Registry& r) {
         r.writeInteger("min", INT_MIN);
         r.writeInteger("max", INT_MAX);
         r.writeInteger("minus", -1);
         return inOrder({shown(r.readInteger("min")), shown(r.readInteger("max")), shown(r.readInteger("minus"))});
     },
     "-2147483648,2147483647,-1"},
    {"the default value is the value with the empty name",
     [](Registry& r) {
         // A list holding just the empty name prints as "[]", the same as an empty list. The
         // sorting row below, with its leading comma, is the one that shows the default value
         // being listed.
         return inOrder({shown(r.readString("")), shown(r.writeString("", "Orvandel Suite")), shown(r.readString("")),
                         shown(r.valueNames())});
     },
     "none,true,\"Orvandel Suite\",[]"},
    {"value names are listed sorted without regard to case, the default value first",
     [](Registry& r) {
         for (const char* name : {"b", "A", "c", ""})
             r.writeString(name, "x");
         return shown(r.valueNames());
     },
     "[,A,b,c]"},
    {"sub-key names are listed sorted without regard to case",
     [](Registry& r) {
         for (const char* name : {"zeta", "alpha", "Beta"})
             r.openKey(std::string(testKey) + "\\" + name, true);
         // Each openKey above moved the open key to the new sub-key, so the parent must be opened
         // again before its sub-keys are listed.
         r.openKey(testKey, false);
         return shown(r.keyNames());
     },
     "[alpha,Beta,zeta]"},
    {"key names ignore case and keep the spelling they were first written with",
     [](Registry& r) {
         r.writeString("v", "here");
         // Creating Sub through another spelling must find the existing Test key: the final list
         // has one entry, still spelt "Test".
         return inOrder({shown(r.openKey("SOFTWARE\\orvandel\\TEST\\Sub", true)),
                         shown(r.openKey("software\\ORVANDEL\\test", false)), shown(r.readString("v")),
                         shown(r.openKey("Software\\Orvandel", false)), shown(r.keyNames())});
     },
     "true,true,\"here\",true,[Test]"},
    {"\"/\" separates keys too, and stray separators are ignored",
     [](Registry& r) {
         r.writeString("v", "here");
         return inOrder({shown(r.openKey("/Software//Orvandel/Test/", false)), shown(r.readString("v"))});
     },
     "true,\"here\""},
    {"opening without create finds no missing key and makes none",
     [](Registry& r) {
         // Asking for the parent "Software\\Nothing" shows that the failed open did not leave part
         // of the path behind.
         return inOrder({shown(r.openKey("Software\\Nothing\\Here", false)), shown(r.keyExists("Software\\Nothing")),
                         shown(r.keyExists(testKey)), r.lastError()});
     },
     "false,false,true,"},
    {"a failed open leaves no key open",
     [](Registry& r) {
         // testKey was open before this call. The failed open must drop it, or the write that
         // follows would land in the wrong key.
         r.openKey("Software\\Nothing", false);
         return inOrder({shown(r.writeString("v", "lost")), r.lastError()});
     },
     "false,No registry key is open."},
    {"deleting a key takes its sub-keys and their values",
     [](Registry& r) {
         r.openKey(std::string(testKey) + "\\A\\B", true);
         r.writeString("v", "old");
         // Deletion is asked for with "/a" though the key was written as "\\A". Creating A\\B
         // again afterwards must bring an empty key: if the old value had only been hidden, "v"
         // would read "old" instead of none.
         return inOrder({shown(r.deleteKey(std::string(testKey) + "/a")),
                         shown(r.keyExists(std::string(testKey) + "\\A")),
                         shown(r.keyExists(std::string(testKey) + "\\A\\B")), shown(r.keyExists(testKey)),
                         shown(r.openKey(std::string(testKey) + "\\A\\B", true)), shown(r.readString("v"))});
     },
     "true,false,false,true,true,none"},
    {"deleting what does not exist is false and no failure",
     [](Registry& r) {
         return inOrder({shown(r.deleteKey("Software\\Nope")), shown(r.deleteValue("nope")), r.lastError()});
     },
     "false,false,"},
    {"deleting a value leaves the others",
     [](Registry& r) {
         r.writeString("a", "1");
         r.writeString("b", "2");
         return inOrder({shown(r.deleteValue("A")), shown(r.valueExists("a")), shown(r.valueNames())});
     },
     "true,false,[b]"},
    {"the two roots hold separate trees, and changing the root closes the key",
     [](Registry& r) {
         r.setRoot(RegistryRoot::ClassesRoot);
         // Taken right after the root changed: the write fails because no key is open any more,
         // and Software is absent because it was created under the other root.
         const std::string closed = inOrder({shown(r.writeString("v", "x")), shown(r.keyExists("Software"))});
         r.openKey(".ovs", true);
         r.writeString("", "Orvandel.lightdeck");
         r.setRoot(RegistryRoot::CurrentUser);
         const std::string fromUser = shown(r.keyExists(".ovs"));
         // Changing the root closes the key once more, so .OVS has to be opened again before its
         // default value can be read.
         r.setRoot(RegistryRoot::ClassesRoot);
         return inOrder({closed, fromUser, shown(r.openKey(".OVS", false)), shown(r.readString(""))});
     },
     "false,false,false,true,\"Orvandel.lightdeck\""},
    {"a key opened under one root is not found under the other",
     [](Registry& r) {
         r.openKey(testKey, false);
         r.setRoot(RegistryRoot::ClassesRoot);
         const std::string other = shown(r.openKey(testKey, false));
         r.setRoot(RegistryRoot::CurrentUser);
         return inOrder({other, shown(r.openKey(testKey, false))});
     },
     "false,true"},
    {"the root can be opened but not deleted",
     [](Registry& r) {
         // The empty path opens the root itself, and a lone separator names the same place, which
         // is why deleteKey refuses it.
         return inOrder({shown(r.openKey("", false)), shown(r.keyNames()), shown(r.deleteKey("\\")), r.lastError()});
     },
     "true,[Software],false,The root of the registry cannot be deleted."},
    {"a key deleted while open takes no more values",
     [](Registry& r) {
         r.deleteKey(testKey);
         return inOrder({shown(r.writeString("v", "lost")), r.lastError(), shown(r.readString("v"))});
     },
     "false,The registry key was deleted while it was open; the value was not written.,none"},
};

TEST_F(RegistryTest, CallsBehaveAsTheRegistryDoes)
{
    for (const CallCase& row : callCases) {
        SCOPED_TRACE(row.shows);
        // A new folder for each row keeps values from leaking into the next one. It is declared
        // before the registry so that the store closes before its folder is removed.
        QTemporaryDir rowFolder;
        Registry registry(rowFolder.path().toStdString() + "/registry.db");
        // A failure here ends the whole test, while a wrong outcome below lets the remaining rows
        // run.
        ASSERT_TRUE(registry.openKey(testKey, true)) << registry.lastError();
        EXPECT_EQ(row.calls(registry), row.expected);
    }
}

// Programs keep their own registry objects: a value one writes must be there for the next
// reader at once, with no flush in between.
TEST_F(RegistryTest, AnotherObjectSeesAWriteAtOnce)
{
    Registry writer(database);
    Registry reader(database);
    ASSERT_TRUE(writer.openKey("Software\\Orvandel\\Lightdeck", true));
    // Opened without create, so this succeeds only if the key made by the other object is already
    // visible.
    ASSERT_TRUE(reader.openKey("Software\\Orvandel\\Lightdeck", false));
    ASSERT_TRUE(writer.writeString("shellfile", "<call>openShellCall</call><path>/a.ovl</path>"));
    EXPECT_EQ(reader.readString("shellfile"), "<call>openShellCall</call><path>/a.ovl</path>");
    // An empty string must replace the old text for the reader too, and must not read as a missing
    // value.
    ASSERT_TRUE(writer.writeString("shellfile", ""));
    EXPECT_EQ(reader.readString("shellfile"), "");
    EXPECT_TRUE(reports.messages.empty());
}

TEST_F(RegistryTest, TheUsersStoreLivesInTheConfigFolder)
{
    {
        // The inner block closes the store before its file is examined.
        Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel", true)) << registry.lastError();
    }
    // ORVANDEL_CONFIG_DIR must be set when this runs: getenv gives null for an unset variable, and
    // no path can be built from that.
    const auto file = std::filesystem::path(std::getenv("ORVANDEL_CONFIG_DIR")) / "registry.db";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Private to the user, as a user's registry is: it holds remembered page passwords.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A store file that is not a database, or whose pages are broken, must neither stop the
// program nor be thrown away: it is kept beside the new store and the message says where.
struct DamageCase {
    const char* shows;
    std::function<void(const std::filesystem::path&)> damage;
};

const DamageCase damageCases[] = {
    {"garbage bytes",
     [](const std::filesystem::path& database) {
         std::string garbage;
         // Fixed arithmetic instead of random numbers gives the same garbage in each run: the
         // first bytes are 0 and 138, and the pattern repeats after 251.
         for (int i = 0; i < 5000; ++i)
             garbage += static_cast<char>((i * 7919) % 251);
         // A failed ASSERT returns only from this lambda, not from the test that called it.
         ASSERT_TRUE(filebytes::write(database.string(), garbage).ok);
     }},
    {"a broken page in a good store",
     [](const std::filesystem::path& database) {
         {
             // The store must be closed before its bytes are read and replaced below, hence the
             // inner block.
             Registry registry(database);
             ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
             ASSERT_TRUE(registry.writeString("lastQuestionDir", "/home/author/pages"));
         }
         auto bytes = filebytes::read(database.string());
         ASSERT_TRUE(bytes && bytes->size() >= 3 * 4096);
         // Bytes 0 to 4095 stay as they were, so the start of the file still looks like a good
         // store, and the damage shows only once the bytes from 4096 to 12287 are used.
         for (std::size_t i = 4096; i < 3 * 4096; ++i)
             (*bytes)[i] = static_cast<char>(0xA5);
         ASSERT_TRUE(filebytes::write(database.string(), *bytes).ok);
     }},
};

TEST_F(RegistryTest, ADamagedStoreIsKeptAsideAndANewOneStarted)
{
    for (const DamageCase& row : damageCases) {
        SCOPED_TRACE(row.shows);
        QTemporaryDir rowFolder;
        const std::filesystem::path rowDatabase = rowFolder.path().toStdString() + "/registry.db";
        row.damage(rowDatabase);
        // Read before the registry opens the file, because opening moves the damaged file aside
        // and puts a new one in its place.
        const auto damagedBytes = filebytes::read(rowDatabase.string());
        // Messages from the previous row or from preparing this one must not count towards the
        // single message expected below.
        reports.messages.clear();

        Registry registry(rowDatabase);
        // The message is already there when the constructor returns: damage is found on opening,
        // not at the first read or write.
        ASSERT_EQ(reports.messages.size(), 1u);
        const std::string& message = reports.messages[0];
        EXPECT_EQ(registry.storeMessage(), message);
        EXPECT_NE(message.find("was damaged"), std::string::npos) << message;
        EXPECT_NE(message.find("settings are back to their defaults"), std::string::npos) << message;

        std::vector<std::filesystem::path> aside;
        // Only the start of the name is checked, since the rest is not fixed here. The full path
        // must still appear in the message, so that a user can find the file.
        for (const auto& entry : std::filesystem::directory_iterator(rowFolder.path().toStdString()))
            if (entry.path().filename().string().starts_with("registry.db.damaged-"))
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
        EXPECT_EQ(filebytes::read(aside[0].string()), damagedBytes) << "the damaged file is kept as it was";

        EXPECT_FALSE(registry.keyExists("Software\\Orvandel\\Editor"));
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true)) << registry.lastError();
        EXPECT_TRUE(registry.writeInteger("thumbNailsPerPage", 4));
        // A second object on the new store must find it sound: no message of its own, the value
        // just written, and still one report in all.
        Registry next(rowDatabase);
        EXPECT_TRUE(next.storeMessage().empty()) << next.storeMessage();
        ASSERT_TRUE(next.openKey("Software\\Orvandel\\Editor", false));
        EXPECT_EQ(next.readInteger("thumbNailsPerPage"), 4);
        EXPECT_EQ(reports.messages.size(), 1u);
    }
}

// A store that cannot be opened at all (here a folder stands where the file should be) is left
// as it is; every call fails with the reason and the user hears about it once, not per call.
TEST_F(RegistryTest, AnUnusableStoreFailsEveryCallAndIsReportedOnce)
{
    std::filesystem::create_directory(database);
    Registry registry(database);
    EXPECT_NE(registry.storeMessage().find("cannot be used"), std::string::npos) << registry.storeMessage();
    // Even with create set, opening fails, and lastError repeats the reason kept from the
    // constructor.
    EXPECT_FALSE(registry.openKey("Software\\Orvandel", true));
    EXPECT_EQ(registry.lastError(), registry.storeMessage());
    EXPECT_FALSE(registry.keyExists("Software"));
    EXPECT_EQ(registry.readString("x", "fallback"), "fallback");
    // The same path opened by a second object adds no second report, so the count below covers
    // both objects.
    Registry again(database);
    EXPECT_FALSE(again.writeString("x", "y"));
    EXPECT_EQ(reports.messages.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(database));
}

// The editor, engine, exam program and simple set editor write into one store at the same
// moment. Each process below opens the store afresh for every value, as the programs do, and
// creates the same keys as the other; neither may lose a value or find a key twice.
int writeMany(const std::filesystem::path& database, const std::string& who, int count)
{
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        Registry registry(database);
        // Both processes cycle through Key0 to Key9, so they race to create the same keys, while
        // the value names start with who and never collide. The chain stops at the first failed
        // call, so a round adds at most one failure.
        const bool written = registry.openKey("Software\\Orvandel\\Shared\\Key" + std::to_string(i % 10), true)
            && registry.writeString(who + std::to_string(i), who + " value " + std::to_string(i))
            && registry.writeInteger(who + "Last", i);
        failures += written ? 0 : 1;
    }
    return failures;
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceKeepAllTheirValues)
{
    constexpr int count = 150;
    int start[2];
    // The pipe is a starting gate: the child blocks in read until the parent writes a byte, so
    // both begin at about the same time. No registry is open in this test yet, so the child
    // inherits none through fork.
    ASSERT_EQ(::pipe(start), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char go = 0;
        // The child leaves through _exit, which skips destructors; otherwise its copy of the
        // fixture would remove the folder the parent still uses. Failures are capped at 100, so
        // 150 failed writes give 100 and status 101 is left to mean that the gate gave no byte.
        const bool started = ::read(start[0], &go, 1) == 1;
        ::_exit(started ? std::min(writeMany(database, "child", count), 100) : 101);
    }
    // Written before the parent's own loop; after it, the two would run one after the other.
    ASSERT_EQ(::write(start[1], "g", 1), 1);
    const int parentFailures = writeMany(database, "parent", count);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(start[0]);
    ::close(start[1]);

    EXPECT_EQ(parentFailures, 0);
    // False if a signal ended the child, in which case there is no exit status to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes in the child";

    Registry registry(database);
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Shared", false));
    // Twenty would mean that each process had made its own copy of the shared keys.
    EXPECT_EQ(registry.keyNames().size(), 10u);
    int missing = 0;
    for (const std::string who : {"parent", "child"}) {
        for (int i = 0; i < count; ++i) {
            registry.openKey("Software\\Orvandel\\Shared\\Key" + std::to_string(i % 10), false);
            missing += registry.readString(who + std::to_string(i)) == who + " value " + std::to_string(i) ? 0 : 1;
        }
        // Each key holds its own "Last" value. The final round, 149, went to Key9, so only there
        // does it equal count - 1.
        registry.openKey("Software\\Orvandel\\Shared\\Key" + std::to_string((count - 1) % 10), false);
        EXPECT_EQ(registry.readInteger(who + "Last"), count - 1) << who;
    }
    EXPECT_EQ(missing, 0);
    // Covers the parent only: after fork the child collects messages in its own copy of the list.
    EXPECT_TRUE(reports.messages.empty()) << shown(reports.messages);
}

} // namespace

namespace {

// One program starting: opens the store, writes its value and ends. Its exit status counts what
// went wrong: a message from the store or a value not written.
[[noreturn]] void startOneProgram(const std::filesystem::path& database, int number, int gate)
{
    char go = 0;
    // Waits for the gate; end of file or an error gives something other than 1 and ends the
    // program with 101.
    if (::read(gate, &go, 1) != 1)
        ::_exit(101);
    int trouble = 0;
    // Replaces the reporter inherited from the fixture, whose list the parent could not see. The
    // count is a local captured by reference, which holds because this function ends the process
    // instead of returning.
    platform::setReporter([&trouble](std::string_view) { ++trouble; });
    Registry registry(database);
    const bool written = registry.openKey("Software\\Orvandel\\Started", true)
        && registry.writeInteger("program" + std::to_string(number), number);
    ::_exit(trouble + (written ? 0 : 1));
}

} // namespace

// Programs that start at the same moment (the editor starting the engine, a second editor
// handing over) open a store that may not exist yet: none may find it unusable because another
// was opening it, and none may lose its value.
TEST_F(RegistryTest, ProgramsStartingTogetherOnAFreshStoreAllKeepTheirValues)
{
    constexpr int rounds = 20;
    constexpr int programs = 6;
    for (int round = 0; round < rounds; ++round) {
        // A new file name in each round means the programs race to create the store every time,
        // not just to open it.
        const std::filesystem::path fresh = folder.path().toStdString() + "/round" + std::to_string(round) + ".db";
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> started;
        // All programs are forked before the gate opens, and the parent does not touch this store
        // until they have ended, so the first opening is left to them.
        for (int number = 0; number < programs; ++number) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                startOneProgram(fresh, number, gate[0]);
            started.push_back(child);
        }
        // One byte for each program, six in all, since each read takes one. With fewer, a program
        // would wait for ever and so would the waitpid below.
        const std::string go(programs, 'g');
        ASSERT_EQ(::write(gate[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
        int troubled = 0;
        for (const pid_t child : started) {
            int status = 0;
            ::waitpid(child, &status, 0);
            // A program ended by a signal counts as trouble, the same as one with a nonzero
            // status.
            troubled += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
        }
        ::close(gate[0]);
        ::close(gate[1]);
        EXPECT_EQ(troubled, 0) << "round " << round;

        Registry registry(fresh);
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Started", false)) << "round " << round;
        // Six names under one key show that all programs wrote into the same store and the same
        // key, not into one that a later starter had replaced.
        EXPECT_EQ(registry.valueNames().size(), static_cast<std::size_t>(programs)) << "round " << round;
    }
    EXPECT_TRUE(reports.messages.empty()) << shown(reports.messages);
}
