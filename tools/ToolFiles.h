#pragma once
// File access of the tool: whole files in, atomic files out, diagnostics.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ombi {

// The whole file, or nothing (with a message on err) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::ostream& err);

// Writes bytes by a temporary file and a rename; a message on err on failure.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::ostream& err);

// One diagnostic line: "file:line: message", or "file:line:column: message";
// a line of 0 leaves the position out.
void Diagnose(std::ostream& err, std::string_view file, int line, int column,
              std::string_view message);

// True when both paths name the same existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace ombi
