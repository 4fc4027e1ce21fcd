inherited F_Inutilizacao_eDoc: TF_Inutilizacao_eDoc
  Width = 820
  Height = 460
  Caption = 'Inutilização'
  object Q_inutilizacaoEdoc: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_inutilizacaoEdoc: TDataSource
    DataSet = Q_inutilizacaoEdoc
  end
  object Q_Inutilizacoes: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Inutilizacoes: TDataSource
    DataSet = Q_Inutilizacoes
  end
  inherited Panel_ToolBar: TPanel
    Width = 820
    inherited Panel_TopToolBar: TPanel
      Width = 820
      inherited ToolBar1: TToolBar
        Width = 820
        inherited B_Novo: TSpeedButton
          Visible = False
          Enabled = False
        end
        inherited B_Grava: TSpeedButton
          Caption = '&Inutilizar'
          Hint = 'Inutiliza faixa de numeração'
        end
      end
    end
  end
  object pnlEdicao: TPanel
    Top = 37
    Width = 820
    Height = 96
    Align = alTop
    BevelOuter = bvNone
    object lblSerie: TLabel
      Left = 8
      Top = 8
      Caption = 'Série'
    end
    object edtSerie: TDBEdit
      Left = 8
      Top = 24
      Width = 60
      Height = 21
      DataSource = DS_inutilizacaoEdoc
      DataField = 'SERIE'
      MaxLength = 3
      TabOrder = 0
    end
    object lblFaixaInicial: TLabel
      Left = 80
      Top = 8
      Caption = 'Faixa Inicial'
    end
    object edtFaixaInicial: TDBEdit
      Left = 80
      Top = 24
      Width = 100
      Height = 21
      DataSource = DS_inutilizacaoEdoc
      DataField = 'NUMERO_INICIAL'
      TabOrder = 1
    end
    object lblFaixaFinal: TLabel
      Left = 192
      Top = 8
      Caption = 'Faixa Final'
    end
    object edtFaixaFinal: TDBEdit
      Left = 192
      Top = 24
      Width = 100
      Height = 21
      DataSource = DS_inutilizacaoEdoc
      DataField = 'NUMERO_FINAL'
      TabOrder = 2
    end
    object lblOperacao: TLabel
      Left = 304
      Top = 8
      Caption = 'Operação'
    end
    object cbOperacao: TComboBox
      Left = 304
      Top = 24
      Width = 120
      Style = csDropDownList
      Items.Strings = (
        '0 - Entrada'
        '1 - Saída')
      ItemIndex = 1
      TabOrder = 3
    end
    object lblMotivo: TLabel
      Left = 8
      Top = 50
      Caption = 'Motivo'
    end
    object edtMotivo: TDBEdit
      Left = 8
      Top = 66
      Width = 800
      Height = 21
      DataSource = DS_inutilizacaoEdoc
      DataField = 'MOTIVO'
      MaxLength = 60
      TabOrder = 4
    end
  end
  object DBGrid1: TDBGrid
    Top = 133
    Width = 820
    Align = alClient
    DataSource = DS_Inutilizacoes
    ReadOnly = True
    Columns = <
      item
        FieldName = 'SERIE'
        Title.Caption = 'Série'
        Width = 50
      end
      item
        FieldName = 'NUMERO_INICIAL'
        Title.Caption = 'Faixa Inicial'
        Width = 80
      end
      item
        FieldName = 'NUMERO_FINAL'
        Title.Caption = 'Faixa Final'
        Width = 80
      end
      item
        FieldName = 'MOTIVO_FORMATADO'
        Title.Caption = 'Motivo'
        Width = 250
      end
      item
        FieldName = 'DATA_CRIACAO'
        Title.Caption = 'Data'
        Width = 80
      end
      item
        FieldName = 'NUMERO_PROTOCOLO'
        Title.Caption = 'Protocolo'
        Width = 110
      end
      item
        FieldName = 'USUARIO_CRIACAO'
        Title.Caption = 'Usuário'
        Width = 90
      end
      item
        FieldName = 'INDICADOR_OPERACAO'
        Title.Caption = 'Operação'
        Width = 60
      end>
  end
end
