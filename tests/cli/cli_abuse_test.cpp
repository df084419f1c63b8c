// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli as a careless user or a hostile script drives it: counts far
// beyond any integer, stray words, descriptors named as output files,
// decimal separators that are no character or part of a list, and memory
// that runs out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli_runner.h"
#include "test_support.h"

using namespace quorvane::test;

namespace {

const std::vector<std::string> kReport = {"report", "--diameter", "100", "--depth", "10"};

// Every command word the help text lists.
std::vector<std::string> CommandWords() {
    const CliRun help = RunCli({"--help"});
    std::vector<std::string> words;
    const std::string marker = "quorvane-cli [--decimal-separator C] ";
    for (size_t at = help.out.find(marker); at != std::string::npos;
         at = help.out.find(marker, at + 1)) {
        const size_t start = at + marker.size();
        const std::string word = help.out.substr(start, help.out.find(' ', start) - start);
        if (word != "COMMAND")
            words.push_back(word);
    }
    return words;
}

// Runs the tool with its standard output, standard error and descriptor 3
// going to the descriptors given (-1: the test's captured files).
struct WiredRun {
    int status = -1;
    std::string err;
};
WiredRun RunWired(const std::vector<std::string>& args, int out, int err, int three) {
    char errName[] = "/tmp/quorvane-cli-wired-XXXXXX";
    const int errFd = ::mkstemp(errName);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out, 1);
        ::dup2(err >= 0 ? err : errFd, 2);
        if (three >= 0)
            ::dup2(three, 3);
        else
            ::close(3);
        ::setenv("LC_ALL", "C", 1);
        std::vector<std::string> copy = args;
        std::string path = QUORVANE_CLI_PATH;
        std::vector<char*> argv{path.data()};
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    WiredRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadBytes(errName);
    ::close(errFd);
    ::unlink(errName);
    return run;
}

ino_t InodeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

} // namespace

// A count is checked as a number before it becomes an integer: one beyond
// every integer is refused by the count's own limits, never converted out
// of range.
TEST(CliAbuse, CountsBeyondEveryIntegerAreRefusedByTheirLimits) {
    struct Case {
        const char* count;
        const char* err;
    };
    const char* const kLimits = "The number of petals must be from 3 to 360.\n";
    const Case cases[] = {
        {"1e308", kLimits},
        {"1e19", kLimits},
        {"9.3e18", kLimits},
        {"-1e19", kLimits},
        {"-9.3e18", kLimits},
        {"2147483648", kLimits},
        {"-2147483649", kLimits},
        {"361", kLimits},
        {"1e999", "Please enter a whole number for --count: 1e999\n"},
        {"12.5", "Please enter a whole number for --count: 12.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const CliRun run =
            RunCli({"petals", "--diameter", "1000", "--fd", "0.4", "--count", c.count});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(RunCli({"petals", "--diameter", "1000", "--fd", "0.4", "--count", "360"}).status, 0);
}

// A word that belongs to no option is a usage error in every command, found
// before anything is calculated or written.
TEST(CliAbuse, EveryCommandRefusesAStrayWord) {
    const std::vector<std::string> words = CommandWords();
    ASSERT_GE(words.size(), 9u);
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        std::vector<std::string> args{word};
        if (word == "export")
            args.push_back("dxf");
        args.push_back("stray");
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("quorvane-cli: unexpected word: stray\n", 0), 0u) << run.err;
    }
    // A file name given without -o sends nothing to the terminal.
    const CliRun pdf = RunCli({"petals", "--diameter", "1000", "--fd", "0.4", "--count", "12",
                               "--format", "pdf", "petals.pdf"});
    EXPECT_EQ(pdf.status, 2);
    EXPECT_EQ(pdf.out, "");
    EXPECT_EQ(pdf.err.rfind("quorvane-cli: unexpected word: petals.pdf\n", 0), 0u);
}

// A descriptor named as the output file is written where it stands, as
// "-o -" writes standard output: the file behind it is appended to, never
// replaced, and a pipe gets the bytes.
TEST(CliAbuse, DescriptorsNamedAsOutputAreWrittenInPlace) {
    ScratchFolder folder;
    const std::string bytes = RunCli(kReport).out;
    ASSERT_FALSE(bytes.empty());
    enum Where { Out, Err, Three };
    struct Case {
        std::string name;
        Where where;
    };
    // Links that lead to a descriptor, directly or through another link.
    std::filesystem::create_symlink("/dev/stdout", folder / "to-stdout");
    std::filesystem::create_symlink(folder / "to-stdout", folder / "to-link");
    std::filesystem::create_symlink("/proc/self/fd", folder / "descriptors");
    const Case cases[] = {
        {"/dev/stdout", Out},
        {"/dev/fd/1", Out},
        {"/dev/stderr", Err},
        {"/dev/fd/2", Err},
        {"/dev/fd/3", Three},
        {"/proc/self/fd/1", Out},
        {"/proc/self/fd/2", Err},
        {"/proc/self/fd/3", Three},
        {"/proc/thread-self/fd/1", Out},
        {"/dev/./stdout", Out},
        {"/dev//fd/../fd/3", Three},
        {(folder / "to-stdout").string(), Out},
        {(folder / "to-link").string(), Out},
        {(folder / "descriptors" / "2").string(), Err},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto log = folder / "log.txt";
        WriteBytes(log, "earlier lines\n");
        const ino_t inode = InodeOf(log);
        const int appended = ::open(log.c_str(), O_WRONLY | O_APPEND);
        const int devNull = ::open("/dev/null", O_WRONLY);
        std::vector<std::string> args = kReport;
        args.insert(args.end(), {"-o", c.name});
        const WiredRun run =
            RunWired(args, c.where == Out ? appended : devNull, c.where == Err ? appended : -1,
                     c.where == Three ? appended : -1);
        ::close(appended);
        ::close(devNull);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadBytes(log), "earlier lines\n" + bytes);
        EXPECT_EQ(InodeOf(log), inode);
    }
    // The `| cat` case: standard output is a pipe.
    std::vector<std::string> args = kReport;
    args.insert(args.end(), {"-o", "/dev/stdout"});
    for (const char* name : {"/dev/stdout", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        args.back() = name;
        const WiredRun run = RunWired(args, pipeFds[1], -1, -1);
        ::close(pipeFds[1]);
        std::string piped;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            piped.append(buffer, static_cast<size_t>(n));
        ::close(pipeFds[0]);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(piped, bytes);
    }
    // A descriptor that is not open is a failure with the system's reason.
    args.back() = "/dev/fd/3";
    const WiredRun closed = RunWired(args, ::open("/dev/null", O_WRONLY), -1, -1);
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "quorvane-cli: cannot write /dev/fd/3: Bad file descriptor\n");
}

// A target that is no regular file, a named pipe or a character device, is
// opened and written where it stands, never replaced by a renamed file; a
// disk is refused.
TEST(CliAbuse, PipesAndDevicesNamedAsOutputAreWrittenInPlace) {
    ScratchFolder folder;
    const std::string bytes = RunCli(kReport).out;
    const auto fifo = folder / "dish.pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Open for reading and writing here, so the tool's open finds a reader.
    const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::vector<std::string> args = kReport;
    args.insert(args.end(), {"-o", fifo.string()});
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::string piped(bytes.size() + 1, '\0');
    const ssize_t n = ::read(reader, piped.data(), piped.size());
    ::close(reader);
    EXPECT_EQ(piped.substr(0, n > 0 ? static_cast<size_t>(n) : 0), bytes);
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    args.back() = "/dev/null";
    const CliRun null = RunCli(args);
    EXPECT_EQ(null.status, 0) << null.err;
    EXPECT_EQ(null.out, "");
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    // A disk is refused, and stays a disk: a node of a disk no machine has,
    // made in the scratch folder (where the system lets us make one).
    const std::filesystem::path disk = folder.path() / "disk";
    if (::mknod(disk.c_str(), S_IFBLK | 0600, makedev(7, 250)) == 0) {
        args.back() = disk.string();
        const CliRun refused = RunCli(args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("it is a disk, not a file"), std::string::npos) << refused.err;
        ASSERT_EQ(::lstat(disk.c_str(), &st), 0);
        EXPECT_TRUE(S_ISBLK(st.st_mode));
    }
}

// A decimal separator is one ASCII character, and never the character that
// separates the numbers of a list the same command reads.
TEST(CliAbuse, SeparatorsBeyondAsciiOrInsideAListAreRefused) {
    struct Case {
        std::string separator;
        std::vector<std::string> args;
        std::string err; // the first line; empty: accepted
    };
    const std::vector<std::string> ribsWithRings = {"ribs", "--diameter", "1000", "--fd",
                                                    "0;4",  "--rings",    "200;5"};
    const std::vector<std::string> ribs = {"ribs", "--diameter", "1000", "--fd", "0;4"};
    const std::string beyondAscii = "quorvane-cli: --decimal-separator takes an ASCII character\n";
    const Case cases[] = {
        {"\x80", kReport, beyondAscii},
        {"\xa0", kReport, beyondAscii},
        {"\xe9", kReport, beyondAscii},
        {"\xff", kReport, beyondAscii},
        {";", ribsWithRings,
         "quorvane-cli: --decimal-separator cannot be ';' with --rings: it separates the "
         "numbers of the list\n"},
        {";", ribs, ""},
        {";", kReport, ""},
        {",", {"ribs", "--diameter", "1000", "--fd", "0,4", "--rings", "200,5"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args) + "with " + std::to_string(int(uint8_t(c.separator[0]))));
        std::vector<std::string> args = {"--decimal-separator", c.separator};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = RunCli(args);
        if (c.err.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.err);
    }
}

// Memory that runs out ends the tool with the window's error 7 and status 1,
// not with an abort. The address space the tool needs just to start differs
// between builds and machines, so the test finds it first (the smallest
// limit under which --version runs) and then gives a rib drawing of 2000
// segments as DXF, which needs about a megabyte more, only a little above
// it. The drawing is cut short there, and a cut-short output must not pass
// as done.
TEST(CliAbuse, MemoryThatRunsOutIsErrorSeven) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than it uses";
#endif
    const auto runsUnder = [](unsigned long long limit, const std::vector<std::string>& args) {
        CliRunOptions options;
        options.addressSpaceLimit = limit;
        return RunCli(args, options);
    };
    constexpr unsigned long long kStep = 64ull << 10;
    unsigned long long low = 1ull << 20, high = 256ull << 20; // fails at low, runs at high
    ASSERT_EQ(runsUnder(high, {"--version"}).status, 0);
    while (high - low > kStep) {
        const unsigned long long middle = (low + high) / 2 / kStep * kStep;
        (runsUnder(middle, {"--version"}).status == 0 ? high : low) = middle;
    }
    const CliRun run = runsUnder(high + 4 * kStep, {"ribs", "--diameter", "32766", "--fd", "0.25",
                                                    "--segments", "2000", "--format", "dxf"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "There was an Error\n\nThe Error was: Error Number 7 : Out of memory\n");
}

// -o through a link that names nothing is refused with its reason; the
// link's target is not created.
TEST(CliAbuse, OutputThroughALinkToNothingIsRefused) {
    ScratchFolder folder;
    std::filesystem::create_symlink(folder / "planted.dxf", folder / "dish.dxf");
    std::vector<std::string> args = kReport;
    args.insert(args.end(), {"-o", (folder / "dish.dxf").string()});
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorvane-cli: cannot write " + (folder / "dish.dxf").string() +
                           ": a symbolic link to a file that does not exist\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "planted.dxf"));
}
