#pragma once
// The statements of the installment dialog: the company lookup, the date arithmetic, the checks and the
// copies of the title and its cost rows.
namespace GerarParcelasSQL {

// The permitted companies for the company lookup.
extern const char* const PesquisaEmpresa;
// A date some months on (:data, :meses).
extern const char* const AddMonths;
// Titles with the number, company, species and supplier (:numero, :empresa, :especie, :fornecedor).
extern const char* const Duplicado;
// What the note of the title still lacks once its titles are counted (:origem).
extern const char* const RestoNota;
// An installment as a copy of the title (:origem) with its own key, dates, value and number.
extern const char* const InsereTitulo;
// The cost rows of the title (:origem), in their order.
extern const char* const CustosOrigem;
// One cost row of an installment (:titulo, :objeto, :empenho, :origem, :historico, :valor).
extern const char* const InsereCusto;

} // namespace GerarParcelasSQL
