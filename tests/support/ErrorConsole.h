/*
 * Diverts SFML's error stream into a string while an object lives, then gives the stream its
 * former buffer back. Reading consumes nothing, so the counts can be asked again.
 */
#pragma once

#include <SFML/System/Err.hpp>

#include <algorithm>
#include <sstream>
#include <string>

// What the game and its libraries write on the error console while it lives.
class ErrorConsole
{
public:
    ErrorConsole()
        : previous(sf::err().rdbuf(captured.rdbuf()))
    {
    }
    ~ErrorConsole() { sf::err().rdbuf(previous); }
    ErrorConsole(const ErrorConsole&) = delete;
    ErrorConsole& operator=(const ErrorConsole&) = delete;

    std::string text() const { return captured.str(); }
    int lines() const
    {
        const std::string all = captured.str();
        return static_cast<int>(std::count(all.begin(), all.end(), '\n'));
    }
    int linesNaming(const std::string& file) const
    {
        std::istringstream all(captured.str());
        int count = 0;
        for (std::string line; std::getline(all, line);)
            count += line.find(file) != std::string::npos;
        return count;
    }

private:
    // Must stay declared before previous, whose initialiser already uses this stream's buffer:
    // members are built in declaration order.
    std::ostringstream captured;
    std::streambuf* previous;
};
