#pragma once
// The statements of the supply-item form and its pages, as plain texts.
namespace NotasEntradaDetalheItemSQL {

// Lots.
extern const char* const LoteValidadeCompra; // :material
extern const char* const GeraLoteValidade;   // :sequencial_item, :codigo_material; commits by itself
extern const char* const ApagaLotesVazios;   // :item

// Social-security retention: the tax types that retain it and that the note's entry category may use.
extern const char* const PesquisaTiposImpostoPrevidencia; // :categoria
extern const char* const TipoImpostoPrevidencia;          // :categoria, :codigo

// Cost allocation rows.
extern const char* const ModificaObjetoCusto;
extern const char* const InsereObjetoCusto;
extern const char* const ExcluiObjetoCusto;

// Single-phase fuel ICMS.
extern const char* const ProdutoDoMaterial;  // :material; the first product of the material
extern const char* const AliquotasGrupoIcms; // :codigo_material, :destino, :codigo_situacao_tributaria

// Tax situation and code fields.
extern const char* const ObservacaoImposto; // :natureza, :tipo, :empresa

extern const char* const TotalObjetoCustoItem; // :nota, :material, :almoxarifado
extern const char* const MaterialDoFabricante; // :codigo, :fornecedor
extern const char* const NotaRemessa;          // :nota, :fornecedor
extern const char* const BeneficioIcms;        // :empresa, :situacao
extern const char* const AjusteIcmsDesonerado; // :uf, :categoria
extern const char* const DeducoesEmpresa;      // :CODIGO_EMPRESA
extern const char* const OperacoesDief;        // :P_OPERACAO, :P_TIPO, :P_VALOR
extern const char* const BaseCreditoCFOP;      // :CODIGO_NATUREZA_OPERACAO

} // namespace NotasEntradaDetalheItemSQL
