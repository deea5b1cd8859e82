#include "serverpassword.h"

#include "codepage.h"
#include "randomsource.h"
#include "textoperations.h"

#include <crypt.h>

#include <memory>

namespace serverpassword {

std::string comparable(std::string_view password)
{
    return codepage::lowerCase(stripChars(password, ""));
}

std::string hash(std::string_view password, int cost)
{
    // bcrypt reads 16 bytes of salt; "$2y$" is the prefix PHP writes and reads. Should hashing
    // ever fail, the value matches no password: a failure locks out, it never lets in.
    static constexpr const char* matchesNothing = "!";
    const std::string salt = platform::cryptoRandomBytes(16);
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$2y$", static_cast<unsigned long>(cost), salt.data(), static_cast<int>(salt.size()), setting,
                          sizeof setting))
        return matchesNothing;
    const auto data = std::make_unique<crypt_data>();
    const std::string text = codepage::toUtf8(comparable(password));
    const char* hashed = crypt_rn(text.c_str(), setting, data.get(), sizeof(crypt_data));
    return hashed && hashed[0] == '$' ? hashed : matchesNothing;
}

} // namespace serverpassword
