/*
 * Passes a finished line to the process's one sink, or without a sink prints it to standard error
 * with its level in front.
 */
#include "platform/log.h"

#include <cstdio>

namespace {

Log::Sink activeSink;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::SetSink(Sink sink) {
    activeSink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view line) {
    if (activeSink) return activeSink(level, line);
    // A string_view need not end in a null, so the precision bounds what is read.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}
