// Runs the programs of the asset build.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Outcome {
    bool succeeded = false;
    std::string output;  // standard output and error
};

// Each word is put in single quotes, so that the shell passes on spaces and dollar signs as they
// are. A quote inside a word closes, escapes and reopens them: it's becomes 'it'\''s'.
inline Outcome RunProgram(const std::vector<std::string>& words) {
    std::string command;
    for (const std::string& word : words) {
        command += '\'';
        for (const char c : word) command += c == '\'' ? "'\\''" : std::string(1, c);
        command += "' ";
    }
    Outcome outcome;
    FILE* pipe = popen((command + "2>&1").c_str(), "r");
    char block[4096];
    while (const size_t size = fread(block, 1, sizeof block, pipe)) outcome.output.append(block, size);
    outcome.succeeded = pclose(pipe) == 0;
    return outcome;
}
