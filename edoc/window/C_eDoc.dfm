inherited F_eDocBase: TF_eDocBase
  Width = 1084
  Height = 607
  Caption = 'Gerenciador e-Doc'
  object TimerAtualizaStatus: TTimer
    Interval = 180000
  end
  object TimerStandBy: TTimer
    Enabled = False
    Interval = 60000
  end
  object Q_NFe: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_NFe: TDataSource
    DataSet = Q_NFe
  end
  object Q_NotasDestinadas: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_NotasDestinadas: TDataSource
    DataSet = Q_NotasDestinadas
  end
  object Q_NFeSelecionada: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object Q_Observacoes: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_Observacoes: TDataSource
    DataSet = Q_Observacoes
  end
  object ppChaveAcesso: TPopupMenu
    object CopiarChaveAcesso1: TMenuItem
      Caption = 'Copiar Chave Acesso'
    end
  end
  object UPD_UsuarioPreferencias: TUpdateSQL
  end
  object Q_UsuarioPreferencias: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = UPD_UsuarioPreferencias
  end
  object Q_ParametrosVendas: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Romaneio: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_Romaneio: TDataSource
    DataSet = Q_Romaneio
  end
  object Q_OrdemCompra: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_OrdemCompra: TDataSource
    DataSet = Q_OrdemCompra
  end
  object Q_Cte: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_Cte: TDataSource
    DataSet = Q_Cte
  end
  object Q_Viagem: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_Viagem: TDataSource
    DataSet = Q_Viagem
  end
  object Q_CTeSelecionado: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_MDFe: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_MDFe: TDataSource
    DataSet = Q_MDFe
  end
  object Q_MDFeSelecionado: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_NFSe: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_NFSe: TDataSource
    DataSet = Q_NFSe
  end
  object Q_VerificaFat_NFe_CTe: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_VerificaControle: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      '/*PRG# 6773*/ SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_SAIDA'
      '  FROM DURNA_VEN.CONTROLE_ICMSST_RETIDO C'
      ' WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA')
  end
  object pnlAlerta: TPanel
    Top = 41
    Width = 1084
    Height = 24
    Align = alTop
    Color = clRed
    Visible = False
    object btnContingencia: TSpeedButton
      Left = 4
      Width = 24
      Height = 22
      Hint = 'Visualizar e Transmitir Documentos EPEC não Autorizados'
      ShowHint = True
    end
    object lblTextoDocumentosPendentes: TLabel
      Left = 32
      Top = 4
      Caption = 'Documentos em Contingência não Autorizados: %s (Transmitir)'
      Font.Color = clRed
    end
  end
  object PageControl1: TPageControl
    Top = 65
    Width = 1084
    Height = 290
    Align = alTop
    object TabSheetNFe: TTabSheet
      Caption = 'NFe'
      object lblIdNFe: TLabel
        Left = 12
        Top = 8
        Caption = 'ID'
      end
      object edtIdNFe: TDBEdit
        Left = 12
        Top = 24
        Width = 80
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'ID_NOTA_FISCAL'
      end
      object lblTipoNFe: TLabel
        Left = 532
        Top = 8
        Caption = 'Tipo'
      end
      object edtTipoNFe: TDBEdit
        Left = 532
        Top = 24
        Width = 80
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'TIPO'
      end
      object lblDocumentoNFe: TLabel
        Left = 12
        Top = 52
        Caption = 'Documento'
      end
      object edtDocumentoNFe: TDBEdit
        Left = 12
        Top = 68
        Width = 100
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'NUMERO_DOCUMENTO'
      end
      object lblEntidadeNFe: TLabel
        Left = 532
        Top = 52
        Caption = 'Entidade'
      end
      object edtEntidadeNFe: TDBEdit
        Left = 532
        Top = 68
        Width = 80
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'ID_ENTIDADE_DEST'
      end
      object lblRazaoSocialNFe: TLabel
        Left = 12
        Top = 96
        Caption = 'Razão Social'
      end
      object edtRazaoSocialNFe: TDBEdit
        Left = 12
        Top = 112
        Width = 400
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'NOME_DEST'
      end
      object lblEmissaoNFe: TLabel
        Left = 532
        Top = 96
        Caption = 'Data Emissão'
      end
      object edtEmissaoNFe: TDBEdit
        Left = 532
        Top = 112
        Width = 120
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'DATA_EMISSAO'
      end
      object lblValorNFe: TLabel
        Left = 12
        Top = 140
        Caption = 'Valor'
      end
      object edtValorNFe: TDBEdit
        Left = 12
        Top = 156
        Width = 120
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'VALOR_TOTAL'
      end
      object lblChaveAcessoNFe: TLabel
        Left = 532
        Top = 140
        Caption = 'Chave de Acesso'
      end
      object edtChaveAcessoNFe: TDBEdit
        Left = 532
        Top = 156
        Width = 400
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'CHAVE_ACESSO'
        PopupMenu = ppChaveAcesso
      end
      object lblSituacaoNFe: TLabel
        Left = 12
        Top = 184
        Caption = 'Situação'
      end
      object edtSituacaoNFe: TDBEdit
        Left = 12
        Top = 200
        Width = 300
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'SITUACAO_NOTA'
      end
      object lblModoNFe: TLabel
        Left = 532
        Top = 184
        Caption = 'Modo'
      end
      object edtModoNFe: TDBEdit
        Left = 532
        Top = 200
        Width = 300
        Height = 21
        ReadOnly = True
        DataSource = DS_NFe
        DataField = 'MODO'
      end
      object PnlProtocolo: TPanel
        Left = 12
        Top = 228
        Width = 1040
        Height = 40
        BevelOuter = bvNone
        object lblProtocoloNFe: TLabel
          Left = 0
          Top = 0
          Caption = 'Protocolo'
        end
        object edtProtocoloNFe: TDBEdit
          Left = 0
          Top = 16
          Width = 300
          Height = 21
          ReadOnly = True
          DataSource = DS_NFe
          DataField = 'PROTOCOLO'
        end
        object lblFeitoPorNFe: TLabel
          Left = 520
          Top = 0
          Caption = 'Feito por'
        end
        object edtFeitoPorNFe: TDBEdit
          Left = 520
          Top = 16
          Width = 200
          Height = 21
          ReadOnly = True
          DataSource = DS_NFe
          DataField = 'USUARIO_TRANSMISSAO'
        end
      end
      object GroupCancelamento: TGroupBox
        Left = 12
        Top = 276
        Width = 1040
        Height = 40
        Caption = 'Cancelamento'
        Visible = False
      end
    end
    object TabSheetCTe: TTabSheet
      Caption = 'CTe'
      object pnlBotoesCTe: TPanel
        Height = 33
        Align = alBottom
        object btnAverbarSeguroCTe: TButton
          Left = 4
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Averbar Seguro'
        end
      end
      object cxGridCTeAvulso: TcxGrid
        Align = alClient
        object cxGridDBTCTeAvulso: TcxGridDBTableView
          DataController.DataSource = DS_Cte
          OptionsView.GroupByBox = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          OptionsSelection.MultiSelect = True
          object cxGridDBTCTeAvulsoSEL: TcxGridDBColumn
            Caption = ''
            Width = 24
            DataBinding.FieldName = 'SEL'
            Properties.Kind = pkCheckBox
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
          end
          object cxGridDBTCTeAvulsoMODELO_DOCUMENTO_FISCAL: TcxGridDBColumn
            Caption = 'Mod'
            Width = 32
            DataBinding.FieldName = 'MODELO_DOCUMENTO_FISCAL'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            Width = 36
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoSERIE: TcxGridDBColumn
            Caption = 'Série'
            Width = 36
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            Width = 70
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoSITUACAO: TcxGridDBColumn
            Caption = 'Situação'
            Width = 110
            DataBinding.FieldName = 'SITUACAO'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoMODO: TcxGridDBColumn
            Caption = 'Modo'
            Width = 70
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoDESTINATARIO_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Destinatário'
            Width = 70
            DataBinding.FieldName = 'DESTINATARIO_ID_ENTIDADE'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoDESTINATARIO_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Razão Social'
            Width = 180
            DataBinding.FieldName = 'DESTINATARIO_RAZAO_SOCIAL'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            Width = 116
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoVALOR_TOTAL_CARGA: TcxGridDBColumn
            Caption = 'Valor Carga'
            Width = 84
            DataBinding.FieldName = 'VALOR_TOTAL_CARGA'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoVALOR_PRESTACAO_SERVICO_TOTAL: TcxGridDBColumn
            Caption = 'Valor Prestação'
            Width = 90
            DataBinding.FieldName = 'VALOR_PRESTACAO_SERVICO_TOTAL'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            Width = 90
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoNUMERO_AVERBACAO: TcxGridDBColumn
            Caption = 'Averbação'
            Width = 90
            DataBinding.FieldName = 'NUMERO_AVERBACAO'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoSITUACAO_AVERBACAO: TcxGridDBColumn
            Caption = 'Sit. Averb.'
            Width = 60
            DataBinding.FieldName = 'SITUACAO_AVERBACAO'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoID_CTE: TcxGridDBColumn
            Caption = 'ID'
            Width = 50
            DataBinding.FieldName = 'ID_CTE'
            Options.Editing = False
          end
          object cxGridDBTCTeAvulsoCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            Width = 280
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
          end
        end
        object cxGridCTeAvulsoLevel: TcxGridLevel
          GridView = cxGridDBTCTeAvulso
        end
      end
    end
    object TabSheetNFSe: TTabSheet
      Caption = 'NFSe'
      object cxGridNFSe: TcxGrid
        Align = alClient
        object cxGridNFSeDBTb: TcxGridDBTableView
          DataController.DataSource = DS_NFSe
          OptionsView.GroupByBox = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          OptionsSelection.MultiSelect = True
          object cxGridNFSeDBTbSel: TcxGridDBColumn
            Caption = ''
            Width = 24
            DataBinding.FieldName = 'SEL'
            Properties.Kind = pkCheckBox
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
          end
          object cxGridNFSeDBTbNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Número'
            Width = 70
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
          end
          object cxGridNFSeDBTbSERIE: TcxGridDBColumn
            Caption = 'Série'
            Width = 40
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
          end
          object cxGridNFSeDBTbESPECIE: TcxGridDBColumn
            Caption = 'Espécie'
            Width = 50
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
          end
          object cxGridNFSeDBTbMODELO: TcxGridDBColumn
            Caption = 'Modelo'
            Width = 44
            DataBinding.FieldName = 'MODELO'
            Options.Editing = False
          end
          object cxGridNFSeDBTbDESCRICAO_SITUACAO: TcxGridDBColumn
            Caption = 'Situação'
            Width = 110
            DataBinding.FieldName = 'DESCRICAO_SITUACAO'
            Options.Editing = False
          end
          object cxGridNFSeDBTbDESCRICAO_MODO: TcxGridDBColumn
            Caption = 'Modo'
            Width = 80
            DataBinding.FieldName = 'DESCRICAO_MODO'
            Options.Editing = False
          end
          object cxGridNFSeDBTbCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            Width = 60
            DataBinding.FieldName = 'CATEGORIA'
            Options.Editing = False
          end
          object cxGridNFSeDBTbNOME_DEST: TcxGridDBColumn
            Caption = 'Destinatário'
            Width = 200
            DataBinding.FieldName = 'NOME_DEST'
            Options.Editing = False
          end
          object cxGridNFSeDBTbDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            Width = 80
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
          end
          object cxGridNFSeDBTbDATA_SAIDA: TcxGridDBColumn
            Caption = 'Saída'
            Width = 80
            DataBinding.FieldName = 'DATA_SAIDA'
            Options.Editing = False
          end
          object cxGridNFSeDBTbVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            Width = 90
            DataBinding.FieldName = 'VALOR_TOTAL'
            Options.Editing = False
          end
          object cxGridNFSeDBTbUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            Width = 90
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
          end
          object cxGridNFSeDBTbID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            Width = 50
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
          end
          object cxGridNFSeDBTbCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave / Protocolo'
            Width = 200
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
          end
        end
        object cxGridNFSeLevel: TcxGridLevel
          GridView = cxGridNFSeDBTb
        end
      end
    end
    object TabSheetRomaneio: TTabSheet
      Caption = 'Romaneio'
      object pnlBotoesRomaneio: TPanel
        Height = 33
        Align = alBottom
        object btnObservacoesRomaneio: TButton
          Left = 4
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Observações'
        end
      end
      object grdRomaneio: TcxGrid
        Align = alClient
        object grdRomaneioView: TcxGridDBTableView
          DataController.DataSource = DS_Romaneio
          OptionsView.GroupByBox = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          OptionsSelection.MultiSelect = True
          object grdRomaneioViewSEL: TcxGridDBColumn
            Caption = ''
            Width = 24
            DataBinding.FieldName = 'SEL'
            Properties.Kind = pkCheckBox
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
          end
          object grdRomaneioViewMODELO: TcxGridDBColumn
            Caption = 'Mod'
            Width = 32
            DataBinding.FieldName = 'MODELO'
            Options.Editing = False
          end
          object grdRomaneioViewESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            Width = 36
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
          end
          object grdRomaneioViewSERIE: TcxGridDBColumn
            Caption = 'Série'
            Width = 36
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
          end
          object grdRomaneioViewNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            Width = 70
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
          end
          object grdRomaneioViewSEQUENCIAL_ROMANEIO: TcxGridDBColumn
            Caption = 'Romaneio'
            Width = 64
            DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
            Options.Editing = False
          end
          object grdRomaneioViewSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situação'
            Width = 110
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Options.Editing = False
          end
          object grdRomaneioViewMODO: TcxGridDBColumn
            Caption = 'Modo'
            Width = 80
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
          end
          object grdRomaneioViewNUMERO_PEDIDO: TcxGridDBColumn
            Caption = 'Pedido'
            Width = 64
            DataBinding.FieldName = 'NUMERO_PEDIDO'
            Options.Editing = False
          end
          object grdRomaneioViewREENTREGA: TcxGridDBColumn
            Caption = 'Reentrega'
            Width = 60
            DataBinding.FieldName = 'REENTREGA'
            Options.Editing = False
          end
          object grdRomaneioViewQUANTIDADE_BOLETOS_PENDENTES: TcxGridDBColumn
            Caption = 'Boletos Pendentes'
            Width = 90
            DataBinding.FieldName = 'QUANTIDADE_BOLETOS_PENDENTES'
            Options.Editing = False
            Visible = False
          end
          object grdRomaneioViewCODIGO_ENTIDADE: TcxGridDBColumn
            Caption = 'Destinatário'
            Width = 72
            DataBinding.FieldName = 'CODIGO_ENTIDADE'
            Options.Editing = False
          end
          object grdRomaneioViewRAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Razão Social'
            Width = 200
            DataBinding.FieldName = 'RAZAO_SOCIAL'
            Options.Editing = False
          end
          object grdRomaneioViewDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            Width = 72
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
          end
          object grdRomaneioViewDATA_MOVIMENTO: TcxGridDBColumn
            Caption = 'Movimento'
            Width = 72
            DataBinding.FieldName = 'DATA_MOVIMENTO'
            Options.Editing = False
          end
          object grdRomaneioViewVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            Width = 80
            DataBinding.FieldName = 'VALOR_TOTAL'
            Options.Editing = False
          end
          object grdRomaneioViewESPECIE_COBRANCA: TcxGridDBColumn
            Caption = 'Esp. Cob'
            Width = 56
            DataBinding.FieldName = 'ESPECIE_COBRANCA'
            Options.Editing = False
          end
          object grdRomaneioViewBANCO: TcxGridDBColumn
            Caption = 'Banco'
            Width = 100
            DataBinding.FieldName = 'BANCO'
            Options.Editing = False
          end
          object grdRomaneioViewCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            Width = 120
            DataBinding.FieldName = 'CATEGORIA'
            Options.Editing = False
          end
          object grdRomaneioViewUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            Width = 90
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
          end
          object grdRomaneioViewID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            Width = 60
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
            Visible = False
          end
          object grdRomaneioViewCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            Width = 280
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
          end
          object grdRomaneioViewPESO_BRUTO: TcxGridDBColumn
            Caption = 'Peso Bruto'
            Width = 80
            DataBinding.FieldName = 'PESO_BRUTO'
            Options.Editing = False
          end
          object grdRomaneioViewTRANSPORTADORA: TcxGridDBColumn
            Caption = 'Transportadora'
            Width = 160
            DataBinding.FieldName = 'TRANSPORTADORA'
            Options.Editing = False
          end
        end
        object grdRomaneioLevel: TcxGridLevel
          GridView = grdRomaneioView
        end
      end
    end
    object TabSheetOrdemCompra: TTabSheet
      Caption = 'Ordem de Compra'
      object pnlBotoesOrdemCompra: TPanel
        Height = 33
        Align = alBottom
        object btnObservacoesCompraGado: TButton
          Left = 4
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Observações'
        end
      end
      object grdOrdemCompra: TcxGrid
        Align = alClient
        object grdOrdemCompraView: TcxGridDBTableView
          DataController.DataSource = DS_OrdemCompra
          OptionsView.GroupByBox = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          OptionsSelection.MultiSelect = True
          object grdOrdemCompraViewSEL: TcxGridDBColumn
            Caption = ''
            Width = 24
            DataBinding.FieldName = 'SEL'
            Properties.Kind = pkCheckBox
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
          end
          object grdOrdemCompraViewTIPO: TcxGridDBColumn
            Caption = 'Tipo'
            Width = 36
            DataBinding.FieldName = 'TIPO'
            Options.Editing = False
          end
          object grdOrdemCompraViewMODELO: TcxGridDBColumn
            Caption = 'Mod'
            Width = 32
            DataBinding.FieldName = 'MODELO'
            Options.Editing = False
          end
          object grdOrdemCompraViewESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            Width = 36
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
          end
          object grdOrdemCompraViewSERIE: TcxGridDBColumn
            Caption = 'Série'
            Width = 36
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
          end
          object grdOrdemCompraViewNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            Width = 70
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
          end
          object grdOrdemCompraViewSITUACAO_NOTA: TcxGridDBColumn
            Caption = 'Situação'
            Width = 110
            DataBinding.FieldName = 'SITUACAO_NOTA'
            Options.Editing = False
          end
          object grdOrdemCompraViewMODO: TcxGridDBColumn
            Caption = 'Modo'
            Width = 80
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
          end
          object grdOrdemCompraViewCATEGORIA: TcxGridDBColumn
            Caption = 'Categoria'
            Width = 120
            DataBinding.FieldName = 'CATEGORIA'
            Options.Editing = False
          end
          object grdOrdemCompraViewCODIGO_ENTIDADE: TcxGridDBColumn
            Caption = 'Fornecedor'
            Width = 72
            DataBinding.FieldName = 'CODIGO_ENTIDADE'
            Options.Editing = False
          end
          object grdOrdemCompraViewRAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Razão Social'
            Width = 200
            DataBinding.FieldName = 'RAZAO_SOCIAL'
            Options.Editing = False
          end
          object grdOrdemCompraViewDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            Width = 72
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
          end
          object grdOrdemCompraViewDATA_MOVIMENTO: TcxGridDBColumn
            Caption = 'Movimento'
            Width = 72
            DataBinding.FieldName = 'DATA_MOVIMENTO'
            Options.Editing = False
          end
          object grdOrdemCompraViewVALOR_TOTAL: TcxGridDBColumn
            Caption = 'Valor Total'
            Width = 80
            DataBinding.FieldName = 'VALOR_TOTAL'
            Options.Editing = False
          end
          object grdOrdemCompraViewUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            Width = 90
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
          end
          object grdOrdemCompraViewID_NOTA_FISCAL: TcxGridDBColumn
            Caption = 'ID'
            Width = 60
            DataBinding.FieldName = 'ID_NOTA_FISCAL'
            Options.Editing = False
          end
          object grdOrdemCompraViewCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave Acesso'
            Width = 280
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
          end
        end
        object grdOrdemCompraLevel: TcxGridLevel
          GridView = grdOrdemCompraView
        end
      end
    end
    object TabSheetViagem: TTabSheet
      Caption = 'Viagem'
      object pnlBotoesViagem: TPanel
        Height = 33
        Align = alBottom
        object btnDesfazerFaturamentoCTe: TButton
          Left = 4
          Top = 4
          Width = 140
          Height = 25
          Caption = 'Desfazer Manifestação'
        end
        object btnObservacoesViagem: TButton
          Left = 148
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Observações'
        end
        object btnAverbarSeguroViagem: TButton
          Left = 242
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Averbar Seguro'
        end
      end
      object cxGridViagem: TcxGrid
        Align = alClient
        object cxGridDBTViagem: TcxGridDBTableView
          DataController.DataSource = DS_Viagem
          OptionsView.GroupByBox = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          OptionsSelection.MultiSelect = True
          object cxGridDBTViagemSEL: TcxGridDBColumn
            Caption = ''
            Width = 24
            DataBinding.FieldName = 'SEL'
            Properties.Kind = pkCheckBox
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
          end
          object cxGridDBTViagemMODELO_DOCUMENTO_FISCAL: TcxGridDBColumn
            Caption = 'Mod'
            Width = 32
            DataBinding.FieldName = 'MODELO_DOCUMENTO_FISCAL'
            Options.Editing = False
          end
          object cxGridDBTViagemESPECIE: TcxGridDBColumn
            Caption = 'Esp'
            Width = 36
            DataBinding.FieldName = 'ESPECIE'
            Options.Editing = False
          end
          object cxGridDBTViagemSERIE: TcxGridDBColumn
            Caption = 'Série'
            Width = 36
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
          end
          object cxGridDBTViagemNUMERO_DOCUMENTO: TcxGridDBColumn
            Caption = 'Documento'
            Width = 70
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
          end
          object cxGridDBTViagemSITUACAO: TcxGridDBColumn
            Caption = 'Situação'
            Width = 110
            DataBinding.FieldName = 'SITUACAO'
            Options.Editing = False
          end
          object cxGridDBTViagemMODO: TcxGridDBColumn
            Caption = 'Modo'
            Width = 70
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
          end
          object cxGridDBTViagemDESTINATARIO_ID_ENTIDADE: TcxGridDBColumn
            Caption = 'Destinatário'
            Width = 70
            DataBinding.FieldName = 'DESTINATARIO_ID_ENTIDADE'
            Options.Editing = False
          end
          object cxGridDBTViagemDESTINATARIO_RAZAO_SOCIAL: TcxGridDBColumn
            Caption = 'Razão Social'
            Width = 180
            DataBinding.FieldName = 'DESTINATARIO_RAZAO_SOCIAL'
            Options.Editing = False
          end
          object cxGridDBTViagemDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            Width = 116
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
          end
          object cxGridDBTViagemVALOR_TOTAL_CARGA: TcxGridDBColumn
            Caption = 'Valor Carga'
            Width = 84
            DataBinding.FieldName = 'VALOR_TOTAL_CARGA'
            Options.Editing = False
          end
          object cxGridDBTViagemVALOR_PRESTACAO_SERVICO_TOTAL: TcxGridDBColumn
            Caption = 'Valor Prestação'
            Width = 90
            DataBinding.FieldName = 'VALOR_PRESTACAO_SERVICO_TOTAL'
            Options.Editing = False
          end
          object cxGridDBTViagemUSUARIO_CRIACAO: TcxGridDBColumn
            Caption = 'Usuário Criação'
            Width = 90
            DataBinding.FieldName = 'USUARIO_CRIACAO'
            Options.Editing = False
          end
          object cxGridDBTViagemNUMERO_AVERBACAO: TcxGridDBColumn
            Caption = 'Averbação'
            Width = 90
            DataBinding.FieldName = 'NUMERO_AVERBACAO'
            Options.Editing = False
          end
          object cxGridDBTViagemSITUACAO_AVERBACAO: TcxGridDBColumn
            Caption = 'Sit. Averb.'
            Width = 60
            DataBinding.FieldName = 'SITUACAO_AVERBACAO'
            Options.Editing = False
          end
          object cxGridDBTViagemID_CTE: TcxGridDBColumn
            Caption = 'ID'
            Width = 50
            DataBinding.FieldName = 'ID_CTE'
            Options.Editing = False
          end
          object cxGridDBTViagemCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            Width = 280
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
          end
        end
        object cxGridViagemLevel: TcxGridLevel
          GridView = cxGridDBTViagem
        end
      end
    end
    object TabSheetMDFe: TTabSheet
      Caption = 'MDFe'
      object pnlBotoesMDFe: TPanel
        Height = 33
        Align = alBottom
        object btnObservacaoMDFe: TButton
          Left = 4
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Observações'
        end
      end
      object cxGridMDFe: TcxGrid
        Align = alClient
        object cxGridDBTMDFe: TcxGridDBTableView
          DataController.DataSource = DS_MDFe
          OptionsView.GroupByBox = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          OptionsSelection.MultiSelect = True
          object cxGridDBTMDFeSEL: TcxGridDBColumn
            Caption = ''
            Width = 24
            DataBinding.FieldName = 'SEL'
            Properties.Kind = pkCheckBox
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
          end
          object cxGridDBTMDFeNUMERO_MDFE: TcxGridDBColumn
            Caption = 'Número'
            Width = 70
            DataBinding.FieldName = 'NUMERO_MDFE'
            Options.Editing = False
          end
          object cxGridDBTMDFeSERIE: TcxGridDBColumn
            Caption = 'Série'
            Width = 36
            DataBinding.FieldName = 'SERIE'
            Options.Editing = False
          end
          object cxGridDBTMDFeDESCRICAO_SITUACAO: TcxGridDBColumn
            Caption = 'Situação'
            Width = 110
            DataBinding.FieldName = 'DESCRICAO_SITUACAO'
            Options.Editing = False
          end
          object cxGridDBTMDFeMODO: TcxGridDBColumn
            Caption = 'Modo'
            Width = 80
            DataBinding.FieldName = 'MODO'
            Options.Editing = False
          end
          object cxGridDBTMDFeDESCRICAO_TIPO_EMITENTE: TcxGridDBColumn
            Caption = 'Emitente'
            Width = 180
            DataBinding.FieldName = 'DESCRICAO_TIPO_EMITENTE'
            Options.Editing = False
          end
          object cxGridDBTMDFeDATA_EMISSAO: TcxGridDBColumn
            Caption = 'Emissão'
            Width = 116
            DataBinding.FieldName = 'DATA_EMISSAO'
            Options.Editing = False
          end
          object cxGridDBTMDFeUF_INICIO: TcxGridDBColumn
            Caption = 'UF Início'
            Width = 56
            DataBinding.FieldName = 'UF_INICIO'
            Options.Editing = False
          end
          object cxGridDBTMDFeUF_FIM: TcxGridDBColumn
            Caption = 'UF Fim'
            Width = 56
            DataBinding.FieldName = 'UF_FIM'
            Options.Editing = False
          end
          object cxGridDBTMDFeTOTAL_QUANTIDADE_DOC: TcxGridDBColumn
            Caption = 'Documentos'
            Width = 70
            DataBinding.FieldName = 'TOTAL_QUANTIDADE_DOC'
            Options.Editing = False
          end
          object cxGridDBTMDFeTOTAL_VALOR_MERCADORIA_TRANSP: TcxGridDBColumn
            Caption = 'Valor Carga'
            Width = 90
            DataBinding.FieldName = 'TOTAL_VALOR_MERCADORIA_TRANSP'
            Options.Editing = False
          end
          object cxGridDBTMDFeNUMERO_PROTOCOLO: TcxGridDBColumn
            Caption = 'Protocolo'
            Width = 110
            DataBinding.FieldName = 'NUMERO_PROTOCOLO'
            Options.Editing = False
          end
          object cxGridDBTMDFeID_MDFE: TcxGridDBColumn
            Caption = 'ID'
            Width = 50
            DataBinding.FieldName = 'ID_MDFE'
            Options.Editing = False
          end
          object cxGridDBTMDFeCHAVE_ACESSO: TcxGridDBColumn
            Caption = 'Chave de Acesso'
            Width = 280
            DataBinding.FieldName = 'CHAVE_ACESSO'
            Options.Editing = False
          end
        end
        object cxGridMDFeLevel: TcxGridLevel
          GridView = cxGridDBTMDFe
        end
      end
    end
    object TabSheetDFe: TTabSheet
      Caption = ' DFe '
      object lblIdDFe: TLabel
        Left = 12
        Top = 8
        Caption = 'ID'
      end
      object edtIdDFe: TDBEdit
        Left = 12
        Top = 24
        Width = 80
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'ID_NOTA_FISCAL'
      end
      object lblEspecieDFe: TLabel
        Left = 532
        Top = 8
        Caption = 'Espécie'
      end
      object edtEspecieDFe: TDBEdit
        Left = 532
        Top = 24
        Width = 80
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'ESPECIE'
      end
      object lblDocumentoDFe: TLabel
        Left = 12
        Top = 52
        Caption = 'Documento'
      end
      object edtDocumentoDFe: TDBEdit
        Left = 12
        Top = 68
        Width = 100
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'NUMERO_DOCUMENTO'
      end
      object lblChaveAcessoDFe: TLabel
        Left = 532
        Top = 52
        Caption = 'Chave de Acesso'
      end
      object edtChaveAcessoDFe: TDBEdit
        Left = 532
        Top = 68
        Width = 400
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'CHAVE_ACESSO'
        PopupMenu = ppChaveAcesso
      end
      object lblEntidadeDFe: TLabel
        Left = 12
        Top = 96
        Caption = 'Entidade'
      end
      object edtEntidadeDFe: TDBEdit
        Left = 12
        Top = 112
        Width = 80
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'CODIGO_ENTIDADE'
      end
      object lblRazaoSocialDFe: TLabel
        Left = 532
        Top = 96
        Caption = 'Razão Social'
      end
      object edtRazaoSocialDFe: TDBEdit
        Left = 532
        Top = 112
        Width = 400
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'RAZAO_SOCIAL'
      end
      object lblEmissaoDFe: TLabel
        Left = 12
        Top = 140
        Caption = 'Data Emissão'
      end
      object edtEmissaoDFe: TDBEdit
        Left = 12
        Top = 156
        Width = 120
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'DATA_EMISSAO'
      end
      object lblValorDFe: TLabel
        Left = 532
        Top = 140
        Caption = 'Valor'
      end
      object edtValorDFe: TDBEdit
        Left = 532
        Top = 156
        Width = 120
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'VALOR_TOTAL'
      end
      object lblSituacaoDFe: TLabel
        Left = 12
        Top = 184
        Caption = 'Situação'
      end
      object edtSituacaoDFe: TDBEdit
        Left = 12
        Top = 200
        Width = 300
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'SITUACAO_NOTA'
      end
      object lblModoDFe: TLabel
        Left = 532
        Top = 184
        Caption = 'Modo'
      end
      object edtModoDFe: TDBEdit
        Left = 532
        Top = 200
        Width = 300
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'MODO'
      end
      object lblProtocoloDFe: TLabel
        Left = 12
        Top = 228
        Caption = 'Protocolo'
      end
      object edtProtocoloDFe: TDBEdit
        Left = 12
        Top = 244
        Width = 300
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'PROTOCOLO'
      end
      object lblFeitoPorDFe: TLabel
        Left = 532
        Top = 228
        Caption = 'Feito por'
      end
      object edtFeitoPorDFe: TDBEdit
        Left = 532
        Top = 244
        Width = 200
        Height = 21
        ReadOnly = True
        DataSource = DS_NotasDestinadas
        DataField = 'USUARIO'
      end
    end
  end
  object Panel4: TPanel
    Top = 355
    Width = 1084
    Height = 28
    Align = alTop
    object b_InverterSelecao: TSpeedButton
      Left = 4
      Width = 110
      Height = 24
      Caption = 'Inverter Seleção'
      Flat = True
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 118
      Width = 110
      Height = 24
      Caption = 'Desmarcar Todos'
      Flat = True
    end
    object b_SelecionarTodos: TSpeedButton
      Left = 232
      Width = 110
      Height = 24
      Caption = 'Selecionar Todos'
      Flat = True
    end
    object btnExportaRomaneioExcel: TSpeedButton
      Left = 346
      Width = 130
      Height = 24
      Hint = 'Exportar para Excel'
      Caption = 'Exportar para Excel'
      Flat = True
      Visible = False
    end
  end
  object pnlVerificaCertificado: TPanel
    Top = 383
    Width = 1084
    Height = 22
    Align = alTop
    object lblInfoCertificado: TLabel
      Left = 8
      Top = 4
      Caption = ''
      Font.Color = clRed
    end
    object lblInfoDataCertificado: TLabel
      Left = 600
      Top = 4
      Caption = ''
    end
  end
  object Pnl_Impressao: TPanel
    Top = 405
    Width = 1084
    Height = 60
    Align = alTop
    Visible = False
    object lblImpOperacoes: TLabel
      Left = 12
      Top = 4
      Caption = 'Operações'
    end
    object btnImprimeNota: TButton
      Left = 12
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Imprime'
    end
    object lblImpCancelamento: TLabel
      Left = 110
      Top = 4
      Caption = 'Cancelamento'
    end
    object BtnCancelaIntegral: TButton
      Left = 110
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Integral'
    end
    object BtnCancelaFormulario: TButton
      Left = 188
      Top = 22
      Width = 75
      Height = 25
      Caption = 'Formulário'
    end
    object lblImpExtras: TLabel
      Left = 286
      Top = 4
      Caption = 'Extras'
    end
    object btnComprovantePy: TButton
      Left = 286
      Top = 22
      Width = 85
      Height = 25
      Caption = 'Comprovante'
    end
    object btnDocumentosPy: TButton
      Left = 374
      Top = 22
      Width = 85
      Height = 25
      Caption = 'Documentos'
    end
  end
  object Panel1: TPanel
    Top = 405
    Width = 1084
    Height = 202
    Align = alClient
    object lblOperacoes: TLabel
      Left = 12
      Top = 8
      Caption = 'Operações'
    end
    object LblDanfeDacte: TLabel
      Left = 12
      Top = 50
      Caption = 'DANFE'
    end
    object lblExtras: TLabel
      Left = 12
      Top = 124
      Caption = 'Extras'
    end
    object btnEnvia: TButton
      Left = 12
      Top = 24
      Width = 75
      Height = 25
      Caption = 'Envia'
    end
    object btnResolve: TButton
      Left = 90
      Top = 24
      Width = 75
      Height = 25
      Caption = 'Resolve'
    end
    object btnCancela: TButton
      Left = 174
      Top = 24
      Width = 110
      Height = 25
      Caption = 'Cancela'
    end
    object btnImprime: TButton
      Left = 12
      Top = 64
      Width = 75
      Height = 25
      Caption = 'Imprime'
    end
    object btnPreview: TButton
      Left = 90
      Top = 64
      Width = 75
      Height = 25
      Caption = 'Preview'
    end
    object btnReenvia: TButton
      Left = 174
      Top = 64
      Width = 95
      Height = 25
      Caption = 'Reenvia Email'
    end
    object btnExporta: TButton
      Left = 12
      Top = 92
      Width = 75
      Height = 25
      Caption = 'Exporta XML'
    end
    object btnInutiliza: TButton
      Left = 90
      Top = 92
      Width = 75
      Height = 25
      Caption = 'Inutiliza'
    end
    object btnDesfazer: TButton
      Left = 174
      Top = 92
      Width = 120
      Height = 25
      Caption = 'Desfazer Faturamento'
      Hint = 'Desfazer o faturamento das notas selecionadas do romaneio'
      ShowHint = True
      Visible = False
    end
    object btnDocumentos: TButton
      Left = 12
      Top = 140
      Width = 75
      Height = 25
      Caption = 'Documentos'
    end
    object BtnCertificados: TButton
      Left = 90
      Top = 140
      Width = 75
      Height = 25
      Caption = 'Certificados'
    end
    object btnComprovantes: TButton
      Left = 174
      Top = 140
      Width = 110
      Height = 25
      Caption = 'Comprovantes'
    end
    object btnEncerra: TButton
      Left = 12
      Top = 172
      Width = 75
      Height = 25
      Caption = 'Encerra'
      Visible = False
    end
    object btnInserirCondutor: TButton
      Left = 90
      Top = 172
      Width = 100
      Height = 25
      Caption = 'Inserir Condutor'
      Visible = False
    end
    object btnMonitoramento: TButton
      Left = 90
      Top = 172
      Width = 80
      Height = 25
      Caption = 'Monitoramento'
    end
    object btnTermoCompromisso: TButton
      Left = 174
      Top = 172
      Width = 110
      Height = 25
      Caption = 'Termo Compromisso'
    end
    object pnlGerenciador: TPanel
      Left = 514
      Width = 570
      Height = 202
      Align = alRight
      object pnlFalhaComunicacao: TPanel
        Width = 570
        Height = 202
        Align = alClient
        Visible = False
        object MemoMensagemFalhaComunicacao: TMemo
          Width = 570
          Height = 202
          Align = alClient
          ReadOnly = True
        end
      end
      object GroupProgresso: TGroupBox
        Width = 236
        Height = 202
        Align = alLeft
        Caption = 'Progresso'
        object RichProgresso: TRichEdit
          Width = 232
          Height = 184
          Align = alClient
          ReadOnly = True
        end
      end
      object GroupBoxEdoc: TGroupBox
        Left = 236
        Width = 334
        Height = 202
        Align = alClient
        Caption = 'Gerenciador e-Doc'
        object lblAmbienteTitulo: TLabel
          Left = 8
          Top = 18
          Caption = 'Ambiente'
        end
        object lblAmbiente: TLabel
          Left = 90
          Top = 18
          Caption = ''
        end
        object lblModo: TLabel
          Left = 8
          Top = 40
          Caption = 'Modo'
        end
        object comboModo: TComboBox
          Left = 90
          Top = 36
          Width = 140
          Height = 21
          Style = csDropDownList
          Items = (
            'Normal'
            'FS-DA'
            'SCAN'
            'EPEC')
        end
        object lblSefazTitulo: TLabel
          Left = 8
          Top = 64
          Caption = 'Situação SEFAZ'
        end
        object lblSefaz: TLabel
          Left = 110
          Top = 64
          Caption = ''
        end
        object Label22: TLabel
          Left = 8
          Top = 82
          Caption = 'Situação SCAN'
        end
        object lblScan: TLabel
          Left = 110
          Top = 82
          Caption = ''
        end
        object btnAtualizaStatus: TButton
          Left = 240
          Top = 34
          Width = 75
          Height = 25
          Caption = 'Atualiza'
          Hint = 'Consulta e Atualiza Status Serviço'
          ShowHint = True
        end
        object GroupBoxMotivoContingencia: TGroupBox
          Left = 8
          Top = 100
          Width = 310
          Height = 44
          Caption = 'Motivo Contingência'
          Visible = False
          object ComboBoxMotivoContingencia: TComboBox
            Left = 8
            Top = 16
            Width = 290
            Height = 21
          end
        end
      end
    end
  end
end
