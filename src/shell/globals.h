#pragma once

#include <QString>
#include <memory>

namespace biz {
class Company;
class Operator;
}

namespace shell {

// The logged-in operator (the candidate while the login dialog is open), and the company
// record loaded at start-up. Empty until set; released at shutdown.
std::shared_ptr<biz::Operator> &CurrentOperator();
std::shared_ptr<biz::Company> &CurrentCompany();

// Whether the logged-in operator may run the system-maintenance menu: role 2 only. The role
// is read from the database again; a failure to read it refuses.
bool currentOperatorHasFullRole();

// The program's title, shown on the first-start boxes.
inline const QString kProgramTitle = QStringLiteral("Korvelan");

} // namespace shell
