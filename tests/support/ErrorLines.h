/*
 * Diverts std::cerr into a string while an object lives and hands the lines out in batches, each
 * take() returning only what came since the last.
 */
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// The lines written to std::cerr while it lives.
class ErrorLines
{
public:
    ErrorLines()
        : previous(std::cerr.rdbuf(text.rdbuf()))
    {
    }
    ~ErrorLines() { std::cerr.rdbuf(previous); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> take()
    {
        std::vector<std::string> lines;
        std::istringstream in(text.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // Empties the content but keeps the buffer itself, so std::cerr goes on writing here.
        text.str("");
        return lines;
    }

private:
    std::ostringstream text;
    std::streambuf* previous;
};
