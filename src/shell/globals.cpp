/*
 * Keeps the current operator and company as function-local statics, created on first call, and
 * checks the operator's role through them.
 */
#include "globals.h"

#include "company.h"
#include "operator.h"

namespace shell {

std::shared_ptr<biz::Operator> &CurrentOperator()
{
    static std::shared_ptr<biz::Operator> op;
    return op;
}

std::shared_ptr<biz::Company> &CurrentCompany()
{
    static std::shared_ptr<biz::Company> company;
    return company;
}

bool currentOperatorHasFullRole()
{
    const auto &op = CurrentOperator();
    if (!op)
        return false;
    try {
        return op->role()->ID() == 2;
    } catch (...) {
        return false;
    }
}

} // namespace shell
