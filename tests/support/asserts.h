/*
 * Test assertions that run an expression and require it to throw db::AppError with a given number.
 * The second form also requires a given description. Any other exception type passes through
 * uncaught, and a missing throw fails the test with the expected number in its message.
 */
#pragma once

#include "apperror.h"

#include <QtTest>

// Fails the test unless expr raises AppError with the number (and, in the second form, text).
#define QVERIFY_RAISES(expr, num)                                                                   \
    do {                                                                                            \
        bool raised_ = false;                                                                       \
        try { expr; } catch (const db::AppError &e_) { raised_ = true; QCOMPARE(e_.number(), int(num)); } \
        QVERIFY2(raised_, "expected error " #num);                                                  \
    } while (0)

// The number is compared before the text, so a wrong number fails first and the description goes
// unchecked. The do-while(0) wrapper lets either macro stand as a single statement, for example
// after an if.
#define QVERIFY_RAISES_TEXT(expr, num, text)                                                        \
    do {                                                                                            \
        bool raised_ = false;                                                                       \
        try { expr; } catch (const db::AppError &e_) {                                              \
            raised_ = true;                                                                         \
            QCOMPARE(e_.number(), int(num));                                                        \
            QCOMPARE(e_.description(), QString(text));                                              \
        }                                                                                           \
        QVERIFY2(raised_, "expected error " #num);                                                  \
    } while (0)
