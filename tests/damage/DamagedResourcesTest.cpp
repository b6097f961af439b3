// Every file of the resource tree in turn missing, empty, cut in half or replaced by garbage of
// the same size, and a short tour of the places that read it: the game neither crashes nor
// hangs, and whatever does not need the file still plays.

#include "../resources/ResourceManifest.h"
#include "../support/ForgedFiles.h"

#include "core/UsableCores.h"
#include "data/Characters.h"
#include "data/Items.h"
#include "data/Languages.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "platform/sfe/FilmModule.h"
#include "resources/ResourcePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// After GoogleTest, whose names Xlib's macros would otherwise replace.
#include <X11/Xlib.h>

namespace fs = std::filesystem;

namespace
{
// The states a resource file is put into for one run of the tour. DamagedTree::damage turns a
// value into bytes on disk, nameOf into the word printed in the report.
enum class Damage
{
    Missing,
    Empty,
    Truncated,
    Garbage
};

// Both the job list and the final report loop over this array, so a new kind of damage is neither
// played nor reported until it is listed here.
const Damage damages[] = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbage};

const char* nameOf(Damage damage)
{
    switch (damage)
    {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::Garbage: return "garbage";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets the
    // compiler warn when a new enumerator has no name yet.
    return "";
}

using Places = std::vector<std::string>;

// Place names go to damage_tour as command-line words, in this order. Neither of the "-whole"
// places is listed, so a file that falls back to this list is not toured with the films played to
// their end.
const Places everywhere = {"intro",    "menu",         "options", "opening", "trap",    "living",
                           "crossing", "grandmothers", "piper",   "death",   "cabaret", "victory"};
const Places houseFrame = {"trap", "crossing"};
const Places crossing = {"crossing"};
const Places grandmothers = {"grandmothers"};
const Places thirdCrossing = {"piper", "death"};
const Places cabaret = {"cabaret"};

using resource::Catalogue;

// With the binaries in build/bin this is build. It relies on binaryFolder() having no trailing
// slash, since the parent path of "build/bin/" is "build/bin".
fs::path buildFolder()
{
    return fs::path(ResourcePath::binaryFolder()).parent_path();
}

// The film module, where the game looks for it, from the resource folder: a file of the tree like
// the resources, damaged and forged like them.
std::string filmModule()
{
    return "../" + fs::relative(sfe::FilmModule::path(), buildFolder()).string();
}

// The module among the resources damaged in turn.
const ResourceEntry& filmModuleEntry()
{
    static const ResourceEntry entry{filmModule(), ResourceEntry::Video};
    return entry;
}

// The item's number doubles as its row index, so it must be a valid row. A negative one would
// become a huge index through the cast.
std::string itemPicture(int item)
{
    return resourceFile(item::rows[static_cast<std::size_t>(item)].picture);
}

std::string sheetOf(int speaker)
{
    return resourceFile(speaker::rows[static_cast<std::size_t>(speaker)].sheet);
}

std::string iconOf(int speaker)
{
    return resourceFile(speaker::rows[static_cast<std::size_t>(speaker)].icon);
}

// The places that read each file, below the resource folder. A file no row names is visited
// everywhere.
std::map<std::string, Places> placesOfEachFile()
{
    std::map<std::string, Places> places;
    const auto add = [&](const std::string& file, const Places& where) { places.emplace(file, where); };
    const auto addCatalogue = [&](Catalogue catalogue, const Places& where)
    {
        for (const resource::Resource& row : resource::rowsOf(catalogue))
            add(resourceFile(row.path), where);
    };
    // A file named twice keeps the places named first: the whole catalogues at the end give theirs to
    // the files no row above names.
    add(resourceFile(resource::file::lightShader), {"living"});
    addCatalogue(Catalogue::fonts, everywhere);
    addCatalogue(Catalogue::loadingScreenTextures, {"intro", "menu"});
    addCatalogue(Catalogue::introTextures, {"intro"});
    // The menu's music plays until a game starts.
    addCatalogue(Catalogue::menuMusics, {"menu", "options", "opening"});
    addCatalogue(Catalogue::menuTextures, {"menu", "options"});
    add(resourceFile(resource::sound::click), {"menu", "opening"});
    add(resourceFile(resource::sound::backClick), {"options"});
    add(resourceFile(resource::file::normalCursor), {"menu", "trap"});
    // Read as the game's binary starts, before any place the tours visit: the end-to-end test of
    // damaged resources starts the binary with it damaged.
    add(resourceFile(resource::file::windowIcon), {"intro"});
    add(resourceFile(resource::file::magnifierCursor), {"menu", "trap"});
    // The films are played to their end: a damaged one must end too. Without the module that
    // plays them they count as missing.
    add(resourceFile(resource::file::openingFilm), {"opening-whole"});
    add(filmModule(), {"opening-whole", "credits-whole"});
    add(resourceFile(resource::file::creditsFilm), {"credits-whole"});
    add(sheetOf(speaker::hansel), {"trap"});
    add(resourceFile(resource::file::trapMask), {"trap"});
    add(resourceFile(resource::file::livingRoomMask), {"living"});
    for (const resource::Key& key :
         {resource::picture::livingRoom, resource::picture::darkLivingRoom,
          resource::picture::livingRoomWithoutReceipt, resource::picture::chest, resource::picture::arrowUp,
          resource::picture::arrowDown, resource::picture::chestButton})
        add(resourceFile(key), {"living"});
    add(resourceFile(resource::sound::trunkClick), {"living"});
    add(resourceFile(resource::sound::openTrunk), {"living"});
    add(resourceFile(resource::music::house), {"trap", "living"});
    add(resourceFile(resource::sound::gnawing), {"trap"});
    add(resourceFile(resource::sound::chewing), {"trap"});
    add(resourceFile(resource::sound::receipt), {"trap", "living"});
    add(resourceFile(resource::sound::openInventory), {"trap", "living"});
    add(itemPicture(item::arm), {"trap"});
    add(itemPicture(item::rope), {"trap"});
    add(itemPicture(item::flashlight), {"living"});
    add(itemPicture(item::receipt), {"living"});
    add(itemPicture(item::key), {"living"});
    add(itemPicture(item::flute), {"piper"});
    for (const int item :
         {item::sleepingPill, item::motorbikeKey, item::poison, item::screwdriver, item::grethel, item::glue})
        add(itemPicture(item), cabaret);
    add(resourceFile(resource::file::glueOnShelf), cabaret);
    add(iconOf(speaker::hansel), houseFrame);
    for (const int speaker : {speaker::grethel, speaker::firstBear, speaker::secondBear, speaker::thirdBear})
        add(iconOf(speaker), cabaret);
    for (const int speaker : {speaker::coachwoman, speaker::slayer})
    {
        add(iconOf(speaker), crossing);
        add(sheetOf(speaker), crossing);
    }
    for (const int speaker : {speaker::grandmotherEars, speaker::grandmotherTeeth, speaker::grandmotherEyes,
                              speaker::grandmotherNormal})
    {
        add(iconOf(speaker), grandmothers);
        add(sheetOf(speaker), grandmothers);
    }
    for (const int speaker : {speaker::cat, speaker::piper})
    {
        add(iconOf(speaker), thirdCrossing);
        add(sheetOf(speaker), thirdCrossing);
    }
    for (const char* file :
         {resource::file::cabaretStreet, resource::file::bar, resource::file::barAfterBears,
          resource::file::barAfterBearsNoKey, resource::file::dancer, resource::file::grethelOnBike,
          resource::file::grethelCaged})
        add(resourceFile(file), cabaret);
    add(resourceFile(resource::file::firstCrossing), crossing);
    add(resourceFile(resource::file::grandmothersStreet), grandmothers);
    for (const char* file :
         {resource::file::thirdCrossing, resource::file::flutePoster, resource::file::rats})
        add(resourceFile(file), thirdCrossing);
    add(resourceFile(resource::music::street), {"crossing", "piper"});
    add(resourceFile(resource::sound::carriage), crossing);
    add(resourceFile(resource::sound::slayer), crossing);
    add(resourceFile(resource::sound::cat), thirdCrossing);
    add(resourceFile(resource::sound::catDeath), thirdCrossing);
    add(resourceFile(resource::sound::carCrash), {"death"});
    // The cabaret's music and its sounds.
    addCatalogue(Catalogue::gameMusics, cabaret);
    addCatalogue(Catalogue::gameSounds, cabaret);
    // The frame of every room: the dialogue box, the bag and its button.
    addCatalogue(Catalogue::gameTextures, houseFrame);
    // The copies in English are read where their French ones are, once the game speaks English; the
    // catalogue wherever a text is shown.
    for (const resource::Resource& row : resource::table())
    {
        if (!resource::holdsWords(row.path))
            continue;
        const auto french = places.find(resourceFile(row.path));
        Places english = {"english"};
        const Places& where = french == places.end() ? everywhere : french->second;
        english.insert(english.end(), where.begin(), where.end());
        add(resourceFile(language::picturePath(row.path, language::english).c_str()), english);
    }
    add(resourceFile(language::cataloguePath(language::english)->c_str()), {"english", "options", "death"});
    return places;
}

// The map is built on the first call, and C++ makes concurrent first calls wait for it, so the
// worker threads can call this without a lock; afterwards it is only read. The returned reference
// stays valid, as both the map and the fallback live as long as the program. A resource nobody has
// given a row is still toured.
const Places& placesOf(const std::string& path)
{
    static const std::map<std::string, Places> places = placesOfEachFile();
    const auto found = places.find(path);
    return found == places.end() ? everywhere : found->second;
}

// A sound, a music, a film or the light's shader that fails leaves the game silent but does not
// change what a click does: every tour with one of them damaged plays as with none damaged.
bool mayBlockPlay(ResourceEntry::Kind kind)
{
    // Both tests use this to judge a tour that reports a refused click. A new kind of resource
    // counts as one that must not block play until it is added here.
    return kind == ResourceEntry::Picture || kind == ResourceEntry::Mask || kind == ResourceEntry::Font;
}

// A file that cannot be opened gives an empty vector and no error, because the stream iterator is
// then at its end from the start.
std::vector<char> contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation empties an existing file in place, which would reach every hard link to it. Callers
// therefore remove the old name first, so that a new file is created here.
void write(const fs::path& file, const std::vector<char>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file of the copy that shares the original's data where the file system allows it.
void linkOrCopy(const fs::path& original, const fs::path& copy)
{
    // The error code keeps a refused link, for example across file systems, from throwing. The
    // copy that follows takes no error code and does throw if it fails as well.
    std::error_code error;
    fs::create_hard_link(original, copy, error);
    if (error)
        fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
}

// One worker's resource tree beside a copy of the tour and the film module, and the damage done
// to it. Files of the tree are hard links to the build's: a damaged file is unlinked before it is
// written, so the build's own file never changes.
class DamagedTree
{
public:
    DamagedTree(const fs::path& folder, const fs::path& resources, const fs::path& tour)
        : root(folder)
        , originals(resources)
    {
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "logs");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(originals))
        {
            const fs::path target = root / "Resources" / fs::relative(entry.path(), originals);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                linkOrCopy(entry.path(), target);
        }
        fs::copy_file(tour, root / "bin" / "damage_tour");
        fs::permissions(root / "bin" / "damage_tour", fs::perms::owner_all);
        const fs::path module = root / "Resources" / filmModule();
        fs::create_directories(module.parent_path());
        linkOrCopy(originals / filmModule(), module);
    }

    fs::path tour() const { return root / "bin" / "damage_tour"; }
    fs::path logs() const { return root / "logs"; }

    // Starts from the build's intact bytes, not from what the tree holds at the moment, so the
    // result does not depend on earlier damage. Call restore with the same path before damaging
    // the next file, or a tour would meet two damaged files at once.
    void damage(const std::string& path, Damage how) const
    {
        const fs::path file = root / "Resources" / path;
        const std::vector<char> original = contentsOf(originals / path);
        fs::remove(file);
        switch (how)
        {
        // Removing the file above was all the damage this kind needs.
        case Damage::Missing: break;
        case Damage::Empty: write(file, {}); break;
        case Damage::Truncated:
            // The half is rounded down: 7 bytes keep the first 3, and a file of a single byte ends
            // up empty.
            write(file, std::vector<char>(original.begin(), original.begin() + original.size() / 2));
            break;
        case Damage::Garbage:
        {
            // The same garbage in every run, so that a failure comes back when it is looked into.
            std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(path)));
            std::vector<char> bytes(original.size());
            // Each byte is the low eight bits of one 32-bit draw.
            for (char& byte : bytes)
                byte = static_cast<char>(random());
            write(file, bytes);
            break;
        }
        }
    }

    // The file's place taken by other bytes, a folder or a named pipe.
    void replace(const std::string& path, const std::vector<char>& bytes) const
    {
        fs::remove(root / "Resources" / path);
        write(root / "Resources" / path, bytes);
    }
    void replaceWithFolder(const std::string& path) const
    {
        fs::remove(root / "Resources" / path);
        fs::create_directory(root / "Resources" / path);
    }
    // Nothing in this test opens the writing end, so a plain blocking open for reading would wait
    // for ever. A tour caught that way is ended by the time limit in runTour, if not by its own
    // report of a hang.
    void replaceWithPipe(const std::string& path) const
    {
        fs::remove(root / "Resources" / path);
        mkfifo((root / "Resources" / path).c_str(), 0644);
    }
    // Read from the build's folder, so it gives the intact bytes even while the tree's own file is
    // replaced.
    std::vector<char> original(const std::string& path) const { return contentsOf(originals / path); }

    // remove_all copes with each state the tree can be in: a file, a folder, a pipe or nothing at
    // all. The name has to be free before the link can be made again.
    void restore(const std::string& path) const
    {
        const fs::path file = root / "Resources" / path;
        fs::remove_all(file);
        linkOrCopy(originals / path, file);
    }

private:
    fs::path root;
    fs::path originals;
};

// How one run of the tour ended.
struct Outcome
{
    // True when the tour ended by itself, with whatever status; false when a signal ended it.
    bool exited = false;
    // The exit status if exited is true, otherwise the number of the signal.
    int status = 0;
    bool timedOut = false;
    // The most memory the tour held at once.
    long peakKilobytes = 0;
    // Standard output and standard error together. The questions below are answered by searching
    // it for the tour's own messages, so their wording must match what damage_tour prints.
    std::string log;

    bool reachedEnd() const { return log.find("tour: end at ") != std::string::npos; }
    // Either this process ran out of patience and killed the tour, or the tour noticed the hang
    // and said so.
    bool hung() const { return timedOut || log.find("tour: hang") != std::string::npos; }
    // Not part of clean(): whether a refused click is a failure depends on the damaged file, so
    // the tests decide that with mayBlockPlay.
    bool blocked() const { return log.find("tour: blocked") != std::string::npos; }
    // Status 0 alone is not enough: a tour that leaves early with status 0 has not printed its end
    // line and counts as failed.
    bool clean() const { return exited && status == 0 && reachedEnd() && !hung(); }

    std::string describe() const
    {
        std::ostringstream text;
        // Checked first because a tour killed at the deadline also has exited false, and would
        // otherwise read like a crash by signal 9.
        if (timedOut)
            text << "killed after the time limit";
        else if (exited)
            text << "exit status " << status;
        else
            text << "killed by signal " << status << " (" << strsignal(status) << ")";
        text << "\n--- the tour's output, last lines ---\n";
        // Counted in bytes from the end: a log of 5000 bytes is shown from offset 2000.
        const std::size_t keep = 3000;
        text << (log.size() > keep ? log.substr(log.size() - keep) : log);
        return text.str();
    }
};

// Applies to one run of the tour. The intact run that plays both films to their end has to fit in
// it too.
constexpr auto timeLimit = std::chrono::seconds(90);

// Starts the tree's own copy of the tour as a child process, polls it until it ends or the
// deadline passes, then reads back its log. The log file is truncated on each run, so two runs at
// the same time must not share both tree and logName.
Outcome runTour(const DamagedTree& tree, const Places& places, const std::string& logName)
{
    const std::string program = tree.tour().string();
    const std::string logFile = (tree.logs() / (logName + ".log")).string();
    std::vector<std::string> words = {program};
    words.insert(words.end(), places.begin(), places.end());
    // execv wants a null-terminated array of writable pointers. These point into the strings of
    // words, which must not change or go away before the call. Places {"intro", "menu"} give the
    // program, "intro", "menu" and a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    Outcome outcome;
    // Other worker threads may be running, and the child inherits their locks as they stood at the
    // fork. Everything that allocates is therefore prepared above, and the child only makes plain
    // system calls until execv.
    const pid_t child = fork();
    if (child == 0)
    {
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Both streams share one open file and so one offset: their lines follow each other
        // instead of overwriting each other.
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit skips the parent's exit handlers and leaves its
        // buffered output unwritten, which exit would run and print a second time.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    // wait4 returns 0 while the child still runs, and fills status and usage once it has ended. It
    // is used for the usage of this one child; the total over children would give the highest peak
    // of any tour so far.
    while (wait4(child, &status, WNOHANG, &usage) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            // The kill still has to be collected: this blocking wait fills in the status and the
            // memory use, and leaves no zombie behind.
            wait4(child, &status, 0, &usage);
            outcome.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Linux gives this figure in kilobytes.
    outcome.peakKilobytes = usage.ru_maxrss;
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    std::ifstream in(logFile);
    outcome.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return outcome;
}

std::string joined(const Places& places)
{
    std::string text;
    for (const std::string& place : places)
        text += (text.empty() ? "" : " ") + place;
    return text;
}

unsigned workerCount()
{
    // At least one worker, since the first tree also plays the intact tour. "0", "-3" and a word
    // that is no number all give 1, as atoi returns 0 for the last.
    if (const char* wanted = std::getenv("VESSANE_DAMAGE_WORKERS"))
        return static_cast<unsigned>(std::max(1, std::atoi(wanted)));
    return usableCores();
}

struct Job
{
    // Points into the list resourceManifest() gives, so those entries must stay in place until the
    // workers are joined.
    const ResourceEntry* entry;
    Damage damage;
};

// The results for one kind of damage. Workers update it under the test's lock.
struct Tally
{
    int runs = 0;
    int failed = 0;
    // Tours in which a click found nothing to take: the damaged picture's feature stayed silent.
    int silenced = 0;
    // Summed over all workers, so it can exceed the time that passed: eight workers busy for 10
    // seconds add up to 80.
    double seconds = 0;
};

TEST(DamagedResources, EveryFileInTurnMissingEmptyTruncatedOrGarbage)
{
    const fs::path resources = buildFolder() / "Resources";
    const fs::path tour = fs::path(ResourcePath::binaryFolder()) / "damage_tour";
    ASSERT_TRUE(fs::exists(tour)) << tour;
    for (const ResourceEntry& entry : resourceManifest())
        ASSERT_TRUE(fs::exists(resources / entry.path)) << entry.path;

    std::vector<Job> jobs;
    for (const Damage damage : damages)
    {
        for (const ResourceEntry& entry : resourceManifest())
            jobs.push_back({&entry, damage});
        jobs.push_back({&filmModuleEntry(), damage});
    }

    // An X server without -noreset starts afresh whenever its last client leaves, and a tour
    // starting in that moment finds no display: the test stays a client from first to last.
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display) << "no X display to play the tours on";

    // With every core running a tour, the threads of Mesa's software renderer only add work.
    setenv("LP_NUM_THREADS", "0", 0);
    const unsigned workers = workerCount();
    const fs::path work = buildFolder() / "test-output" / "damage";
    std::vector<std::unique_ptr<DamagedTree>> trees;
    for (unsigned w = 0; w < workers; ++w)
        trees.push_back(
            std::make_unique<DamagedTree>(work / ("worker-" + std::to_string(w)), resources, tour));

    // The tour itself plays every place through on the whole tree without a click refused.
    const Places wholeTour = {"intro",   "menu",     "options",      "opening-whole", "trap",
                              "living",  "crossing", "grandmothers", "piper",         "death",
                              "cabaret", "victory",  "credits-whole"};
    const Outcome intact = runTour(*trees[0], wholeTour, "intact");
    ASSERT_TRUE(intact.clean() && !intact.blocked()) << intact.describe();

    const auto started = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::size_t finished = 0;
    std::mutex lock;
    std::map<Damage, Tally> tallies;
    std::vector<std::string> faults;
    auto work_through = [&](const DamagedTree& tree)
    {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
        {
            const Job& job = jobs[i];
            const Places& places = placesOf(job.entry->path);
            const auto begun = std::chrono::steady_clock::now();
            tree.damage(job.entry->path, job.damage);
            const Outcome outcome = runTour(tree, places, "last");
            tree.restore(job.entry->path);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
            const bool blockedWrongly = outcome.blocked() && !mayBlockPlay(job.entry->kind);
            // A copy in English that is missing gives way to the French picture, saying so.
            const bool fellBackSilently =
                job.damage == Damage::Missing && job.entry->path.starts_with("en/") &&
                outcome.log.find(job.entry->path +
                                 "\": missing in English, the French one is shown instead") ==
                    std::string::npos;
            const bool failed = !outcome.clean() || blockedWrongly || fellBackSilently;

            const std::lock_guard<std::mutex> guard(lock);
            Tally& tally = tallies[job.damage];
            ++tally.runs;
            tally.seconds += took.count();
            if (outcome.blocked())
                ++tally.silenced;
            if (++finished % 50 == 0)
                std::cout << "damage: " << finished << " of " << jobs.size() << " tours" << std::endl;
            if (!failed)
                continue;
            ++tally.failed;
            faults.push_back(
                std::string(nameOf(job.damage)) + " " + job.entry->path + " (tour: " + joined(places) +
                "): " + (blockedWrongly && outcome.clean() ? "a click was refused; " : "") +
                (fellBackSilently ? "no line said the French picture is shown; " : "") + outcome.describe());
        }
    };
    std::vector<std::thread> threads;
    for (const auto& tree : trees)
        threads.emplace_back(work_through, std::cref(*tree));
    for (std::thread& thread : threads)
        thread.join();

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    for (const Damage damage : damages)
    {
        const Tally& tally = tallies[damage];
        std::cout << "damage " << nameOf(damage) << ": " << tally.runs << " files, "
                  << tally.runs - tally.failed << " tours played through (" << tally.silenced
                  << " with a click refused), " << tally.failed << " failed ("
                  << static_cast<int>(tally.seconds) << " s of tours)" << std::endl;
    }
    std::cout << "damage: " << jobs.size() << " tours on " << workers << " workers in "
              << static_cast<int>(took.count()) << " s" << std::endl;
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The reference points into the manifest. An unknown path throws, which fails the test instead of
// letting a misspelt forgery be judged by the wrong kind.
const ResourceEntry& manifestEntry(const std::string& path)
{
    for (const ResourceEntry& entry : resourceManifest())
        if (entry.path == path)
            return entry;
    throw std::invalid_argument("no such file in the manifest: " + path);
}

// A file that is well formed and lies, or is no file at all.
struct Forgery
{
    std::string path;
    Places places;
    std::string what;
    // Receives the intact bytes and returns those to write in their place. It must be set when
    // stand is Bytes, as calling an empty std::function throws; a folder or a pipe leaves it null.
    std::function<forged::Bytes(const forged::Bytes& original)> forge = nullptr;
    enum Stand
    {
        // An enumerator, distinct from the type forged::Bytes used above. Being the default, it
        // lets the rows that forge contents leave out the last field.
        Bytes,
        Folder,
        Pipe
    } stand = Bytes;
};

// Each counts as missing: the tour plays through, one line names the file, and the game holds
// no more memory than it does with every file intact.
TEST(DamagedResources, ForgedFilesCountAsMissing)
{
    using namespace forged;
    const auto length = [](std::int64_t samples)
    { return [samples](const Bytes& ogg) { return oggStatingLength(ogg, samples); }; };
    using resource::Catalogue;
    const Places menu = {"intro", "menu"};
    const std::string click = resourceFile(resource::sound::click);
    const std::string menuMusic = resourceFile(resource::music::menu);
    const std::vector<Forgery> forgeries = {
        {click, menu, "a length of 2^40 samples", length(std::int64_t{1} << 40)},
        {click, menu, "a length of 2^62 samples", length(std::int64_t{1} << 62)},
        {click, menu, "a length of 1.5e9 samples", length(1500000000)},
        {resourceFile(resource::sound::backClick),
         {"intro", "menu", "options"},
         "a rate of 2^31 Hz",
         [](const Bytes& ogg) { return oggStatingRate(ogg, 1u << 31); }},
        {menuMusic, menu, "a length of 2^40 samples", length(std::int64_t{1} << 40)},
        {menuMusic, menu, "a rate of 2^31 Hz",
         [](const Bytes& ogg) { return oggStatingRate(ogg, 1u << 31); }},
        {resourceFile(resource::music::credits), menu, "a folder", nullptr, Forgery::Folder},
        {resourceFile(resource::picture::loadingScreen), menu, "a named pipe", nullptr, Forgery::Pipe},
        {resourceFile(resource::font::cardinal), menu, "a named pipe", nullptr, Forgery::Pipe},
        {resourceFile(resource::file::openingFilm),
         {"intro", "menu", "opening"},
         "a named pipe",
         nullptr,
         Forgery::Pipe},
        {filmModule(), {"intro", "menu", "opening"}, "a named pipe", nullptr, Forgery::Pipe},
        {filmModule(), {"intro", "menu", "opening"}, "a folder", nullptr, Forgery::Folder},
        {filmModule(),
         {"intro", "menu", "opening"},
         "its ELF header alone",
         [](const Bytes& module) { return Bytes(module.begin(), module.begin() + 64); }},
        {resourceFile(resource::file::trapMask),
         {"intro", "menu", "opening", "trap"},
         "a 40-byte 23170 x 23170 PSD",
         [](const Bytes&) { return psdStating(23170, 23170); }},
        {resourceFile(resource::picture::livingRoom),
         {"intro", "menu", "opening", "trap", "living"},
         "a grey PNG of 16384 x 16384",
         [](const Bytes&) { return greyPng(16384, 16384); }},
        {resourceFile(resource::file::livingRoomMask),
         {"intro", "menu", "opening", "trap", "living"},
         "a PSD a pixel wider than the view",
         [](const Bytes&) { return psdStating(layout::viewWidth + 1, layout::viewHeight); }},
    };

    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display) << "no X display to play the tours on";
    const fs::path tour = fs::path(ResourcePath::binaryFolder()) / "damage_tour";
    const DamagedTree tree(buildFolder() / "test-output" / "forged", buildFolder() / "Resources", tour);

    const Outcome intact =
        runTour(tree, {"intro", "menu", "options", "opening", "trap", "living"}, "forged-intact");
    ASSERT_TRUE(intact.clean()) << intact.describe();
    // A game's pictures and sounds vary from tour to tour by a few megabytes.
    const long allowedKilobytes = intact.peakKilobytes + 64 * 1024;

    for (const Forgery& forgery : forgeries)
    {
        switch (forgery.stand)
        {
        case Forgery::Bytes: tree.replace(forgery.path, forgery.forge(tree.original(forgery.path))); break;
        case Forgery::Folder: tree.replaceWithFolder(forgery.path); break;
        case Forgery::Pipe: tree.replaceWithPipe(forgery.path); break;
        }
        const Outcome outcome = runTour(tree, forgery.places, "forged");
        tree.restore(forgery.path);
        const std::string named = forgery.path + " as " + forgery.what;
        const ResourceEntry::Kind kind =
            forgery.path == filmModule() ? ResourceEntry::Video : manifestEntry(forgery.path).kind;
        const bool blockedWrongly = outcome.blocked() && !mayBlockPlay(kind);
        EXPECT_TRUE(outcome.clean() && !blockedWrongly) << named << ": " << outcome.describe();
        // One line each time the file is read: a room built twice reads its own pictures twice.
        std::istringstream lines(outcome.log);
        std::set<std::string> naming;
        for (std::string line; std::getline(lines, line);)
            if (line.find(fs::path("Resources/" + forgery.path).lexically_normal().string()) !=
                std::string::npos)
                naming.insert(line);
        EXPECT_EQ(naming.size(), 1u) << named << ": " << outcome.describe();
        EXPECT_LE(outcome.peakKilobytes, allowedKilobytes)
            << named << ": " << outcome.peakKilobytes / 1024 << " MB at most, against "
            << intact.peakKilobytes / 1024 << " MB with every file intact";
        std::cout << named << ": " << outcome.peakKilobytes / 1024 << " MB at most (intact "
                  << intact.peakKilobytes / 1024 << " MB)" << std::endl;
    }
}
} // namespace
