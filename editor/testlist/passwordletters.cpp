/*
 * Tests a password by converting it exactly to the code page, which gives no value when a
 * character has no place there.
 */
#include "passwordletters.h"

#include "codepage.h"

bool passwordLettersHeld(const QString& typed)
{
    return codepage::fromUtf8Exactly(typed.toStdString()).has_value();
}
