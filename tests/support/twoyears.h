#pragma once

// Two years of business, each figure worked out by hand.
// Orders (lines as quantity x price):
//   1  2003-01-15 09:30  客户甲 张三  4 x 12.5 产品一 + 3 x 3.3333 产品二 = 59.9999, received in full
//   2  2003-02-28 17:45  客户乙 李四  2 x 12.5 产品一 = 25, received 10
//   3  2003-04-01 00:00  客户甲 张三  7 x 0.0001 产品二 + 1 x 100 产品一 = 100.0007, received 15 + 25
//   4  2003-12-31 23:59:59 客户乙 张三 5 x 20 产品二 = 100, nothing received
//   5  2004-01-01 00:00  客户甲 李四  3 x 10 产品一 = 30, received in full
//   6  2004-02-29 12:00  客户乙 李四  4 x 7.25 产品二 + 2 x 11 产品一 = 51, nothing received
//   7  2004-12-31 08:00  客户甲 张三  10 x 9.9 产品一 = 99, received 50
// Receipts: 2003-01-20 59.9999, 2003-03-01 10, 2003-04-02 15, 2003-05-10 25, 2004-01-05 30,
//   2004-12-31 50.
// Goods-in (supplier, lines):
//   1  2003-01-05  供应商甲  5 x 100 产品一 + 2 x 50 产品二 = 600, paid 600 that day
//   2  2003-06-15  供应商甲  6 x 20 产品一 = 120, paid 50 that day and 30 on 2003-07-01
//   3  2004-02-29  供应商甲  40 x 2.5 产品二 = 100, unpaid
//   4  2004-11-30  供应商乙  10 x 6.6666 产品一 = 66.666, paid on 2004-12-01
// 客户丙, 王五 and 产品三 have no business at all.
namespace fixture {

// Writes the two years above into the database of the shared connection.
void fillTwoYears();

} // namespace fixture
