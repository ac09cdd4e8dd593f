#include "shared/engine/MessageField.h"

#include "shared/Context.h"
#include "shared/screen/Windows.h"

namespace ombi {

namespace {

constexpr int kFieldEnd = 76;  // the field ends before the message box's frame

}  // namespace

FieldSpec MessageField(Context& ctx, std::string_view prompt) {
  ShowMessage(ctx, prompt);
  const int col = ctx.Scr().WhereX(), row = ctx.Scr().WhereY();
  return {.col = col,
          .row = row,
          .maxLength = kFieldEnd - col,
          .fieldRole = kRoleInverse,
          .exitRole = kRoleInverse};
}

}  // namespace ombi
