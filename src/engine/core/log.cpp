#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Log {
namespace {

// The log is older and lives longer than any application, so that it can report on their start and end.
Capture* capture = nullptr;
int errorCount = 0;

void Write(std::vector<std::string> Capture::*kept, const char* prefix, std::string_view line) {
    if (capture) {
        (capture->*kept).emplace_back(line);
    } else {
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

void Info(std::string_view line) {
    Write(&Capture::infos, "", line);
}

void Warning(std::string_view line) {
    Write(&Capture::warnings, "warning: ", line);
}

void Error(std::string_view line) {
    ++errorCount;
    Write(&Capture::errors, "error: ", line);
}

int ErrorCount() {
    return errorCount;
}

Capture::Capture() : _outer(capture) {
    capture = this;
}

Capture::~Capture() {
    capture = _outer;
}

}  // namespace Log

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}
