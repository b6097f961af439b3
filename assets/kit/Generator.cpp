/*
 * Collects jobs, each a path and the function that writes it, then checks them against the game's
 * resource table and runs them on a pool of threads. Registration never fails on the spot: a key
 * that is not found is set aside for mismatches() to report. All registering and setting of
 * catalogues must be over before run() starts, because its threads read these lists without a
 * lock.
 */
#include "kit/Generator.h"

#include "data/Languages.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

void Generator::add(const char* gamePath, Writer writer)
{
    jobs.push_back({resource::belowResourceFolder(gamePath), std::move(writer)});
}

void Generator::add(const resource::Key& key, Writer writer)
{
    if (const resource::Resource* row = resource::find(key))
        add(row->path, std::move(writer));
    else
        unknownKeys.emplace_back(key.name);
}

// Makes one job per language, each with its own path, and mismatches() then expects every one of
// those paths in the table.
void Generator::addWorded(const char* gamePath, const WordedWriter& writer)
{
    for (int language = 0; language < language::count; ++language)
    {
        // Words keeps a pointer into the catalogue array, not a copy, so a catalogue set after
        // this call is still the one the writer reads.
        const Words words((*catalogues)[static_cast<std::size_t>(language)]);
        jobs.push_back({resource::belowResourceFolder(language::picturePath(gamePath, language)),
                        [writer, words](const std::string& path) { writer(path, words); }});
    }
}

void Generator::addWorded(const resource::Key& key, const WordedWriter& writer)
{
    if (const resource::Resource* row = resource::find(key))
        addWorded(row->path, writer);
    else
        unknownKeys.emplace_back(key.name);
}

void Generator::useCatalogue(int language, MessageCatalogue catalogue)
{
    (*catalogues)[static_cast<std::size_t>(language)] = std::move(catalogue);
}

// Compares both ways: each path of the table must have exactly one job, and each job's path must
// be in the table.
std::vector<std::string> Generator::mismatches() const
{
    std::vector<std::string> problems;
    for (const std::string& key : unknownKeys)
        problems.push_back("a writer for the key \"" + key + "\", which no catalogue of the game holds");
    std::vector<std::string> wanted;
    for (const resource::Resource& row : resource::table())
        wanted.push_back(resource::belowResourceFolder(row.path));
    for (const std::string& path : wanted)
    {
        const auto writers =
            std::count_if(jobs.begin(), jobs.end(), [&](const Job& job) { return job.path == path; });
        if (writers == 0)
            problems.push_back("no writer for " + path + ", which the game reads");
        else if (writers > 1)
            problems.push_back(std::to_string(writers) + " writers for " + path);
    }
    for (const Job& job : jobs)
        if (std::find(wanted.begin(), wanted.end(), job.path) == wanted.end())
            problems.push_back("a writer for " + job.path + ", which the game does not read");
    return problems;
}

// Returns the number of files that failed; one failure does not stop the others. Writers run at
// the same time, so any state they share needs its own guard.
int Generator::run(const std::string& root, unsigned threads, const std::vector<std::string>& prefixes) const
{
    auto wanted = [&](const std::string& path)
    {
        if (prefixes.empty())
            return true;
        // A prefix is plain text, not a folder: "a/b" takes both "a/b.png" and "a/bc/d.png".
        for (const std::string& prefix : prefixes)
            if (path.rfind(prefix, 0) == 0)
                return true;
        return false;
    };
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex console;
    auto worker = [&]
    {
        // The atomic counter hands each index to one worker only. With two workers on jobs 0 and
        // 1, whichever ends first takes 2, so long jobs do not hold up the rest.
        for (std::size_t i = next++; i < jobs.size(); i = next++)
        {
            if (!wanted(jobs[i].path))
                continue;
            const std::filesystem::path full = std::filesystem::path(root) / jobs[i].path;
            try
            {
                std::filesystem::create_directories(full.parent_path());
                jobs[i].writer(full.string());
            }
            catch (const std::exception& error)
            {
                // The lock keeps messages from different threads from mixing within a line.
                const std::lock_guard<std::mutex> lock(console);
                std::cerr << "resource generator: " << jobs[i].path << ": " << error.what() << '\n';
                ++failures;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        pool.emplace_back(worker);
    // The workers use this call's local variables by reference, so all must end before it returns.
    for (std::thread& thread : pool)
        thread.join();
    return failures.load();
}
