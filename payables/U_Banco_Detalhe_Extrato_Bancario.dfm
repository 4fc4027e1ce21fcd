inherited F_Banco_Detalhe_Extrato_Bancario: TF_Banco_Detalhe_Extrato_Bancario
  Width = 560
  Height = 280
  Caption = 'Banco Extrato Bancário'
  object DS_HistConcBanco: TDataSource
  end
  object DBRadioGroup1: TDBRadioGroup
    Left = 8
    Top = 44
    Width = 300
    Height = 40
    Caption = 'Forma Busca'
    Columns = 2
    DataSource = DS_HistConcBanco
    DataField = 'FORMA_BUSCA_HIST_BANCARIO'
    Items.Strings = (
      'Texto Exato'
      'Texto Iniciado Por')
    Values.Strings = (
      '0'
      '1')
  end
  object lblDescricao: TLabel
    Left = 8
    Top = 92
    Width = 60
    Height = 14
    Caption = 'Descrição'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 108
    Width = 400
    Height = 21
    CharCase = ecUpperCase
    DataSource = DS_HistConcBanco
    DataField = 'HISTORICO_CORRESPONDENTE'
  end
  object lblCredito: TLabel
    Left = 8
    Top = 136
    Width = 160
    Height = 14
    Caption = 'Histórico Bancário Crédito'
  end
  object DBEdit2: TDBEdit
    Left = 8
    Top = 152
    Width = 60
    Height = 21
    DataSource = DS_HistConcBanco
    DataField = 'CODIGO_HISTORICO_BANCARIO'
  end
  object b_banco: TSpeedButton
    Left = 70
    Top = 152
    Width = 22
    Height = 21
    Caption = '...'
  end
  object DBText1: TDBText
    Left = 98
    Top = 156
    Width = 300
    Height = 14
    DataSource = DS_HistConcBanco
    DataField = 'DESC_HIST_CRE'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object lblDebito: TLabel
    Left = 8
    Top = 180
    Width = 160
    Height = 14
    Caption = 'Histórico Bancário Débito'
  end
  object DBEdit3: TDBEdit
    Left = 8
    Top = 196
    Width = 60
    Height = 21
    DataSource = DS_HistConcBanco
    DataField = 'CODIGO_HISTORICO_BANCARIO_DEB'
  end
  object b_bancoDeb: TSpeedButton
    Left = 70
    Top = 196
    Width = 22
    Height = 21
    Caption = '...'
  end
  object DBText2: TDBText
    Left = 98
    Top = 200
    Width = 300
    Height = 14
    DataSource = DS_HistConcBanco
    DataField = 'DESC_HIST_DEB'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object DBCheckBox1: TDBCheckBox
    Left = 8
    Top = 228
    Width = 120
    Height = 17
    Caption = 'Atualiza Extrato'
    DataSource = DS_HistConcBanco
    DataField = 'ATUALIZA_EXTRATO'
    ValueChecked = '1'
    ValueUnchecked = '0'
  end
end
