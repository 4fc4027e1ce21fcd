#pragma once
// The statements of the commercial documents printed beside an invoice.
namespace DocumentosNotaSQL {
// The credit vouchers (return occurrences of option 'C' whose incoming note has not used the voucher) of
// the order of the note :ID_NOTAFISCAL, with the customer and the company.
extern const char* const Voucher;
// The notes of the customers of the load lists under key 14 whose delivery receipt is still missing more
// than CANHOTO_PENDENTE_DIAS days after issue, for companies that print them at invoicing.
extern const char* const CanhotosPendentes;
// The pallet voucher of the note :P_ID_NOTA_FISCAL when it carries pallets: one row per copy (VIA 1, 2).
extern const char* const ValePallet;
} // namespace DocumentosNotaSQL
