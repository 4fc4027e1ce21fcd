#pragma once
// The statements of the note form's datasets, as plain texts, so that opening a note can be run and
// measured without the window. Every note-keyed parameter takes the header's SEQUENCIAL_NOTA_ENTRADA.
namespace NotasEntradaDetalheSQL {

extern const char* const Item_Entrada;     // :sequencial_nota_entrada
extern const char* const ItemNotaServico;  // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const ItemEspecieNota;  // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const Item_Devolucao;   // :sequencial_nota_entrada
extern const char* const ItemNFe;          // :id_nota_fiscal
extern const char* const Grid_Tributacao;  // :sequencial_nota_entrada, :frete
extern const char* const Outra_Tributacao; // :sequencial_nota_entrada, :codigo_pais, :frete
extern const char* const Frete_Nota;       // :sequencial_nota_entrada
extern const char* const ModificaFrete_Nota;
extern const char* const InsereFrete_Nota;
extern const char* const ExcluiFrete_Nota;
extern const char* const DistribuicaoCusto;           // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const Total_Custo;                 // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const validaAlteracaoDistribuicao; // :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO
extern const char* const Ordem_Compra_Entregue;       // :sequencial_nota_entrada
extern const char* const Titulo_Pagar;                // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const Vencimentos_Nota;            // :SEQUENCIAL_NOTA_ENTRADA (twice)
extern const char* const Compra;                      // :SEQUENCIAL_NOTA_ENTRADA
extern const char* const NotaRef;                     // :sequencial_nota_entrada (three times)
extern const char* const Parametros;                  // :codigo_empresa
extern const char* const UF;                          // Q_UF and Q_UF_Destino
extern const char* const ModalidadeFrete;             // :VERSAO_XML_NFE
extern const char* const TipoLigacao;
extern const char* const GrupoTensao;
extern const char* const ContaContabil; // :codigo_empenho, :codigo_empresa
extern const char* const Empenho;       // :CGC_FORNECEDOR
// MostraFolders: the category with its permission rule, and its page flags.
extern const char* const CategoriaPermitida; // :sequencial_categoria_entrada
extern const char* const CategoriaPaginas;   // :sequencial_categoria_entrada
// Valida_UF_Destino.
extern const char* const CategoriaDestino; // :sequencial_categoria_entrada
extern const char* const UsuarioAutorizado;
extern const char* const ParametroMateriais;    // :codigo_empresa
extern const char* const ItemMovimentouEstoque; // :SEQUENCIAL_NOTA_ENTRADA

} // namespace NotasEntradaDetalheSQL
