#include "kit/Generator.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

void Generator::add(const std::string& path, Writer writer)
{
    jobs.push_back({path, std::move(writer)});
}

void Generator::add(const char* folder, const std::string& file, Writer writer)
{
    add(folder + file, std::move(writer));
}

int Generator::run(const std::string& root, unsigned threads, const std::vector<std::string>& prefixes) const
{
    auto wanted = [&](const std::string& path)
    {
        if (prefixes.empty())
            return true;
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
                const std::lock_guard<std::mutex> lock(console);
                std::cerr << "resource generator: " << jobs[i].path << ": " << error.what() << '\n';
                ++failures;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        pool.emplace_back(worker);
    for (std::thread& thread : pool)
        thread.join();
    return failures.load();
}
