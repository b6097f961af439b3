/*
 * Measures a sound track by running ffmpeg through the shell and reading the report it prints. The
 * path is quoted and the filter chain built first, then each output line updates the result. Lines
 * before the summary heading give the loudest block, lines after it the integrated loudness and
 * the true peak. If no peak is read, the result keeps read false.
 */
#include "Loudness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

Loudness measureLoudness(const std::string& path, std::optional<Stretch> stretch)
{
    std::string quoted = "'";
    // Inside single quotes the shell ends the text at a quote, so each one closes, escapes and
    // reopens it: it's becomes 'it'\''s'.
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    std::string filters = "apad=pad_dur=0.5,ebur128=peak=true";
    if (stretch)
        filters = "atrim=start=" + std::to_string(stretch->from) + ":end=" + std::to_string(stretch->to) +
                  ",asetpts=PTS-STARTPTS," + filters;
    const std::string command = "ffmpeg -nostdin -hide_banner -nostats -i " + quoted + " -map 0:a:0 -af " +
                                filters + " -f null - 2>&1";
    Loudness measured;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output)
        return measured;
    bool summary = false;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, output))
    {
        const std::string line = buffer;
        const auto after = [&](const char* label)
        { return std::strtod(line.c_str() + line.find(label) + std::string(label).size(), nullptr); };
        if (line.find("Summary:") != std::string::npos)
            summary = true;
        else if (!summary && line.find(" t: ") != std::string::npos && line.find(" M:") != std::string::npos)
            measured.loudestBlock = std::max(measured.loudestBlock, after(" M:"));
        else if (summary && line.find(" I:") != std::string::npos)
            measured.integrated = after(" I:");
        else if (summary && line.find(" Peak:") != std::string::npos)
        {
            measured.truePeak = after(" Peak:");
            measured.read = true;
        }
    }
    pclose(output);
    return measured;
}
