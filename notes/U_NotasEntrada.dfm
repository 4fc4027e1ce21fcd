inherited F_NotasEntrada: TF_NotasEntrada
  Width = 1024
  Height = 640
  Caption = 'Notas Entrada'
  WindowState = wsMaximized
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Enabled = False
      Visible = False
    end
    inherited Altera1: TMenuItem
      ShortCut = 16397
    end
    inherited Exclui1: TMenuItem
      Enabled = False
      Visible = False
    end
    inherited Imprime1: TMenuItem
      Caption = '&Imprimir'
    end
    object eDoc1: TMenuItem
      Caption = 'eDoc'
      ShortCut = 16453
    end
    object CartaCorrecao1: TMenuItem
      Caption = 'Carta Correção'
      ShortCut = 16466
    end
    object Historico1: TMenuItem
      Caption = 'Histórico'
      ShortCut = 16456
    end
    object ExecutaConsulta1: TMenuItem
      Caption = 'Executa Consulta'
      ShortCut = 120
    end
  end
  object Q_Nota_Entrada: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_Nota_Entrada
  end
  object Upd_Nota_Entrada: TUpdateSQL
  end
  object DS_Nota_Entrada: TDataSource
    DataSet = Q_Nota_Entrada
  end
  object qryGrid: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = updGrid
  end
  object updGrid: TUpdateSQL
  end
  object dsGrid: TDataSource
    DataSet = qryGrid
  end
  object Q_Observacoes: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_Observacoes
    DataSource = DS_Nota_Entrada
  end
  object Upd_Observacoes: TUpdateSQL
    ModifySQL = (
      'SELECT 1 FROM DUAL')
    InsertSQL = (
      'SELECT 1 FROM DUAL')
    DeleteSQL = (
      'SELECT 1 FROM DUAL')
  end
  object DS_Observacoes: TDataSource
    DataSet = Q_Observacoes
  end
  object Q_Empresa: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Empresa: TDataSource
    DataSet = Q_Empresa
  end
  object Q_Categoria: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_NotaEntradaParametro: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Config: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ParametrosNFe: TQuery
    DatabaseName = 'Data_Base'
  end
  object SP_DESCRICAO_SITUACAO_TELAS: TStoredProc
    DatabaseName = 'Data_Base'
    StoredProcName = 'DURNA_NFE.DESCRICAO_SITUACAO_TELAS'
  end
  object PopupMenuGrid: TPopupMenu
    object AtivarFiltrosDinamicos1: TMenuItem
      Caption = 'A&tivar Filtros Dinâmicos'
    end
    object DesativarFiltrosDinamicos1: TMenuItem
      Caption = 'D&esativar Filtros Dinâmicos'
    end
  end
  inherited Panel_ToolBar: TPanel
    Width = 1024
    inherited Bevel_Panel: TBevel
      Width = 1024
    end
    inherited Panel_TopToolBar: TPanel
      Width = 1024
      inherited ToolBar1: TToolBar
        Width = 1024
        inherited B_Novo: TSpeedButton
          Visible = False
          Enabled = False
        end
        inherited B_Exclui: TSpeedButton
          Visible = False
          Enabled = False
        end
        inherited B_Print: TSpeedButton
          Enabled = True
          Caption = '&Imprimir'
        end
        inherited B_Sair: TSpeedButton
          Left = 824
        end
        object BtneDoc: TSpeedButton
          Left = 380
          Width = 72
          Height = 33
          Caption = 'e&Doc'
          Hint = 'Abrir gerenciador eDoc'
          ShowHint = True
          Flat = True
        end
        object btnCartaCorrecao: TSpeedButton
          Left = 452
          Width = 84
          Height = 33
          Caption = '&Carta Correção'
          Flat = True
        end
        object btnHistorico: TSpeedButton
          Left = 536
          Width = 72
          Height = 33
          Caption = '&Histórico'
          Flat = True
        end
        object btnEventos: TSpeedButton
          Left = 608
          Width = 72
          Height = 33
          Caption = 'E&ventos'
          Flat = True
        end
        object btnExportar: TSpeedButton
          Left = 680
          Width = 72
          Height = 33
          Caption = 'E&xportar'
          Hint = 'Exportar o XML ou a Danfe da Nota'
          ShowHint = True
          Flat = True
        end
        object btnVisualizar: TSpeedButton
          Left = 752
          Width = 72
          Height = 33
          Caption = 'Vi&sualizar'
          Hint = 'Visualizar Danfe da Nota'
          ShowHint = True
          Flat = True
        end
      end
    end
  end
  object Panel_Pesquisa: TPanel
    Top = 37
    Width = 1024
    Height = 56
    Align = alTop
    BevelOuter = bvNone
    object Label_Empresa: TLabel
      Left = 8
      Top = 6
      Width = 60
      Height = 14
      Caption = 'Empresa'
    end
    object Combo_Empresa: TDBLookupComboBox
      Left = 8
      Top = 22
      Width = 320
      ListSource = DS_Empresa
      KeyField = 'CODIGO_EMPRESA'
      ListField = 'RAZAO_SOCIAL'
    end
    object Label_Periodo: TLabel
      Left = 340
      Top = 6
      Width = 120
      Height = 14
      Caption = 'Período (data livro)'
    end
    object AdrockDateTimeEdit1: TDateTimePicker
      Left = 340
      Top = 22
      Width = 100
    end
    object Label_Ate: TLabel
      Left = 446
      Top = 25
      Width = 20
      Height = 14
      Caption = 'até'
    end
    object AdrockDateTimeEdit2: TDateTimePicker
      Left = 470
      Top = 22
      Width = 100
    end
    object CkbFechadas: TCheckBox
      Left = 590
      Top = 3
      Width = 110
      Caption = '* Fechadas'
      Checked = True
      State = cbChecked
    end
    object CkbCanceladas: TCheckBox
      Left = 590
      Top = 20
      Width = 110
      Caption = '* Canceladas'
      Checked = True
      State = cbChecked
    end
    object CkbDenegadas: TCheckBox
      Left = 590
      Top = 37
      Width = 110
      Caption = '* Denegadas'
      Checked = True
      State = cbChecked
    end
    object b_executa: TButton
      Left = 710
      Top = 20
      Width = 80
      Caption = 'Executa'
      Hint = 'Executa a consulta (F9)'
      ShowHint = True
    end
  end
  object Panel_Selecao: TPanel
    Top = 606
    Width = 1024
    Height = 34
    Align = alBottom
    BevelOuter = bvNone
    object btnSelecionarTodos: TButton
      Left = 8
      Top = 4
      Width = 120
      Caption = 'Selecionar Todos'
    end
    object btnDesmarcarTodos: TButton
      Left = 134
      Top = 4
      Width = 120
      Caption = 'Desmarcar Todos'
    end
    object btnInverterSelecao: TButton
      Left = 260
      Top = 4
      Width = 120
      Caption = 'Inverter Seleção'
    end
  end
  object cxGrid1: TcxGrid
    Top = 93
    Width = 1024
    Height = 513
    Align = alClient
    PopupMenu = PopupMenuGrid
    object cxDBTNotas: TcxGridDBTableView
      DataController.DataSource = dsGrid
      DataController.KeyFieldNames = 'SEQUENCIAL_NOTA_ENTRADA'
      OptionsView.Footer = True
      OptionsView.GroupByBox = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      DataController.Summary.FooterSummaryItems = <
        item
          Column = DocumentoConsulta
          Kind = skCount
          Format = '0'
        end
        item
          Column = cxValorTotal
          Kind = skSum
          Format = '###,###,##0.00'
        end>
      object cxSelecao: TcxGridDBColumn
        Width = 24
        DataBinding.FieldName = 'SELECAO'
        Properties.Kind = pkCheckBox
      end
      object cxModeloDocumento: TcxGridDBColumn
        Caption = 'Modelo'
        Width = 48
        DataBinding.FieldName = 'CODIGO_MODELO_DOCUMENTO'
        Options.Editing = False
      end
      object cxEspecie: TcxGridDBColumn
        Caption = 'Espécie'
        Width = 52
        DataBinding.FieldName = 'ESPECIE'
        Options.Editing = False
      end
      object cxSerie: TcxGridDBColumn
        Caption = 'Série'
        Width = 40
        DataBinding.FieldName = 'SERIE'
        Options.Editing = False
      end
      object DocumentoConsulta: TcxGridDBColumn
        Caption = 'Documento'
        Width = 80
        DataBinding.FieldName = 'NOTA_ENTRADA'
        Options.Editing = False
      end
      object SituacaoNota: TcxGridDBColumn
        Caption = 'Situação'
        Width = 110
        DataBinding.FieldName = 'DESC_SITUACAO'
        Options.Editing = False
      end
      object cxModo: TcxGridDBColumn
        Caption = 'Modo'
        Width = 110
        DataBinding.FieldName = 'DESC_FORMA_EMISSAO'
        Options.Editing = False
      end
      object cxCategoria: TcxGridDBColumn
        Caption = 'Categoria'
        DataBinding.FieldName = 'SEQUENCIAL_CATEGORIA_ENTRADA'
        Options.Editing = False
      end
      object cxRemetente: TcxGridDBColumn
        Caption = 'Remetente'
        Width = 70
        DataBinding.FieldName = 'CODIGO_CLIENTE_FORNECEDOR'
        Options.Editing = False
      end
      object cxRazaoSocial: TcxGridDBColumn
        Caption = 'Razão Social'
        Width = 240
        DataBinding.FieldName = 'NOME_CLIENTE_FORNECEDOR'
        Options.Editing = False
      end
      object cxEmissao: TcxGridDBColumn
        Caption = 'Emissão'
        Width = 80
        DataBinding.FieldName = 'DATA_EMISSAO'
        Options.Editing = False
      end
      object cxEntrada: TcxGridDBColumn
        Caption = 'Entrada'
        Width = 80
        DataBinding.FieldName = 'DATA_ENTRADA'
        Options.Editing = False
      end
      object cxValorTotal: TcxGridDBColumn
        Caption = 'Valor Total'
        Width = 100
        DataBinding.FieldName = 'VALOR_TOTAL'
        Properties.DisplayFormat = '###,###,##0.00'
        Options.Editing = False
      end
      object cxCCE: TcxGridDBColumn
        Width = 36
        DataBinding.FieldName = 'CCE'
        Options.Editing = False
      end
      object cxCriacao: TcxGridDBColumn
        Caption = 'Criação'
        Width = 150
        DataBinding.FieldName = 'CRIACAO'
        Options.Editing = False
      end
      object SequncialNotaEntradaConsulta: TcxGridDBColumn
        Visible = False
        Width = 60
        DataBinding.FieldName = 'SEQUENCIAL_NOTA_ENTRADA'
        Options.Editing = False
      end
      object idNotaFiscalConsulta: TcxGridDBColumn
        Visible = False
        Width = 60
        DataBinding.FieldName = 'ID_NOTA_FISCAL'
        Options.Editing = False
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxDBTNotas
    end
  end
end
