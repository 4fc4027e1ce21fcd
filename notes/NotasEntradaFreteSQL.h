#pragma once
// The statements of a note's freight form, as plain texts.
namespace NotasEntradaFreteSQL {

// The lookup of the suppliers.
extern const char* const PesquisaFornecedor;
// The first recorded note of a number, supplier and company (:nota_entrada, :codigo_fornecedor,
// :codigo_empresa).
extern const char* const PrimeiraNota;

} // namespace NotasEntradaFreteSQL
