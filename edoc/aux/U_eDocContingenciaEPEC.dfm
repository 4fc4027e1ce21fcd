inherited F_eDocContingenciaEPEC: TF_eDocContingenciaEPEC
  Width = 1000
  Height = 560
  Caption = 'Documentos em Contingência EPEC não Autorizados'
  inherited Panel_ToolBar: TPanel
    Width = 1000
    inherited Panel_TopToolBar: TPanel
      Width = 1000
      inherited ToolBar1: TToolBar
        Width = 1000
        inherited B_Novo: TSpeedButton
          Visible = False
          Enabled = False
        end
        inherited B_Grava: TSpeedButton
          Left = 8
        end
        inherited Template_Separator2: TToolButton
          Left = 68
        end
        object b_Transmitir: TSpeedButton
          Left = 76
          Width = 60
          Height = 33
          Caption = '&Transmitir'
          Hint = 'Transmitir NFe'
          ShowHint = True
          Flat = True
        end
        object b_Resolver: TSpeedButton
          Left = 136
          Width = 60
          Height = 33
          Caption = '&Resolver'
          Hint = 'Resolver NFe'
          ShowHint = True
          Flat = True
        end
        object b_localiza: TSpeedButton
          Left = 196
          Width = 60
          Height = 33
          Caption = '&Localiza'
          Hint = 'Localizar NFe'
          ShowHint = True
          Flat = True
        end
        inherited B_Sair: TSpeedButton
          Left = 256
        end
      end
    end
  end
  object Q_Nota: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_Nota: TDataSource
    DataSet = Q_Nota
  end
  object pnlContadores: TPanel
    Top = 37
    Width = 1000
    Height = 26
    Align = alTop
    BevelOuter = bvNone
    object lblTransm: TLabel
      Left = 8
      Top = 6
      Caption = 'Documentos Enviados:'
    end
    object lblTransmQTD: TLabel
      Left = 140
      Top = 6
      Width = 80
      Caption = '0'
      Font.Style = [fsBold]
    end
    object lblAutorizados: TLabel
      Left = 240
      Top = 6
      Caption = 'Autorizados:'
    end
    object lblAutorizadosQTD: TLabel
      Left = 320
      Top = 6
      Width = 80
      Caption = '0'
      Font.Style = [fsBold]
    end
    object lblErros: TLabel
      Left = 420
      Top = 6
      Caption = 'Com Erro:'
    end
    object lblErrosQTD: TLabel
      Left = 490
      Top = 6
      Width = 80
      Caption = '0'
      Font.Style = [fsBold]
    end
  end
  object pnlSelecao: TPanel
    Width = 1000
    Height = 30
    Align = alBottom
    BevelOuter = bvNone
    object b_SelecionarTodos: TSpeedButton
      Left = 4
      Top = 3
      Width = 110
      Height = 24
      Caption = 'Selecionar Todos'
      Flat = True
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 118
      Top = 3
      Width = 110
      Height = 24
      Caption = 'Desmarcar Todos'
      Flat = True
    end
    object b_InverterSelecao: TSpeedButton
      Left = 232
      Top = 3
      Width = 110
      Height = 24
      Caption = 'Inverter Seleção'
      Flat = True
    end
    object btnExportaRomaneioExcel: TSpeedButton
      Left = 346
      Top = 3
      Width = 130
      Height = 24
      Caption = 'Exportar para Excel'
      Flat = True
    end
  end
  object GroupBoxProgresso: TGroupBox
    Width = 1000
    Height = 120
    Align = alBottom
    Caption = 'Progresso'
    object RichProgresso: TRichEdit
      Align = alClient
      ReadOnly = True
    end
  end
  object cxGridNFe: TcxGrid
    Align = alClient
    object cxGridNFeView: TcxGridDBTableView
      DataController.DataSource = DS_Nota
      OptionsView.GroupByBox = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      object cxGridNFeViewSEL: TcxGridDBColumn
        Caption = ''
        Width = 24
        DataBinding.FieldName = 'SEL'
        Properties.Kind = pkCheckBox
        Properties.ValueChecked = 1
        Properties.ValueUnchecked = 0
      end
      object cxGridNFeViewMODELO: TcxGridDBColumn
        Caption = 'Mod.'
        Width = 32
        DataBinding.FieldName = 'MODELO'
        Options.Editing = False
      end
      object cxGridNFeViewESPECIE: TcxGridDBColumn
        Caption = 'Esp.'
        Width = 36
        DataBinding.FieldName = 'ESPECIE'
        Options.Editing = False
      end
      object cxGridNFeViewSERIE: TcxGridDBColumn
        Caption = 'Serie '
        Width = 36
        DataBinding.FieldName = 'SERIE'
        Options.Editing = False
      end
      object cxGridNFeViewNUMERO_DOCUMENTO: TcxGridDBColumn
        Caption = 'Documento'
        Width = 70
        DataBinding.FieldName = 'NUMERO_DOCUMENTO'
        Options.Editing = False
      end
      object cxGridNFeViewID_NOTA_FISCAL: TcxGridDBColumn
        Caption = 'Chave'
        Width = 60
        DataBinding.FieldName = 'ID_NOTA_FISCAL'
        Options.Editing = False
      end
      object cxGridNFeViewMODO: TcxGridDBColumn
        Caption = 'Modo '
        Width = 90
        DataBinding.FieldName = 'MODO'
        Options.Editing = False
      end
      object cxGridNFeViewSITUACAO_NOTA: TcxGridDBColumn
        Caption = 'Situação'
        Width = 110
        DataBinding.FieldName = 'SITUACAO_NOTA'
        Options.Editing = False
      end
      object cxGridNFeViewCODIGO_ENTIDADE_DEST: TcxGridDBColumn
        Caption = 'Destinatário'
        Width = 70
        DataBinding.FieldName = 'CODIGO_ENTIDADE_DEST'
        Options.Editing = False
      end
      object cxGridNFeViewNOME_DEST: TcxGridDBColumn
        Caption = 'Razão Social'
        Width = 180
        DataBinding.FieldName = 'NOME_DEST'
        Options.Editing = False
      end
      object cxGridNFeViewDATA_EMISSAO: TcxGridDBColumn
        Caption = 'Emissão'
        Width = 70
        DataBinding.FieldName = 'DATA_EMISSAO'
        Options.Editing = False
      end
      object cxGridNFeViewDATA_SAIDA_ENTRADA: TcxGridDBColumn
        Caption = 'Saída/Entrada'
        Width = 80
        DataBinding.FieldName = 'DATA_SAIDA_ENTRADA'
        Options.Editing = False
      end
      object cxGridNFeViewVALOR_TOTAL: TcxGridDBColumn
        Caption = 'Valor Total'
        Width = 80
        DataBinding.FieldName = 'VALOR_TOTAL'
        Options.Editing = False
      end
      object cxGridNFeViewCATEGORIA: TcxGridDBColumn
        Caption = 'Categoria '
        Width = 70
        DataBinding.FieldName = 'CATEGORIA'
        Options.Editing = False
      end
      object cxGridNFeViewCRIACAO: TcxGridDBColumn
        Caption = 'Usuário Criação'
        Width = 120
        DataBinding.FieldName = 'CRIACAO'
        Options.Editing = False
      end
      object cxGridNFeViewCHAVE_ACESSO: TcxGridDBColumn
        Caption = 'Chave de Acesso'
        Width = 280
        DataBinding.FieldName = 'CHAVE_ACESSO'
        Options.Editing = False
      end
    end
    object cxGridNFeLevel: TcxGridLevel
      GridView = cxGridNFeView
    end
  end
end
