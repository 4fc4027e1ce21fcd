inherited F_Config_Boleto: TF_Config_Boleto
  Width = 420
  Height = 260
  Caption = 'Detalhes Pagamento Eletrônico'
  object DS_Config_Boleto: TDataSource
  end
  object lblOrdem: TLabel
    Left = 8
    Top = 48
    Width = 60
    Height = 14
    Caption = 'Ordem'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 64
    Width = 50
    Height = 21
    DataSource = DS_Config_Boleto
    DataField = 'ORDEM'
  end
  object lblCampo: TLabel
    Left = 68
    Top = 48
    Width = 60
    Height = 14
    Caption = 'Campo'
  end
  object DBEdit2: TDBEdit
    Left = 68
    Top = 64
    Width = 200
    Height = 21
    CharCase = ecUpperCase
    DataSource = DS_Config_Boleto
    DataField = 'NOME_CAMPO'
  end
  object B_Campo: TSpeedButton
    Left = 272
    Top = 63
    Width = 23
    Height = 22
    Hint = 'Pesquisa Proprietário'
    ShowHint = True
    Flat = True
  end
  object lblDescricao: TLabel
    Left = 8
    Top = 92
    Width = 60
    Height = 14
    Caption = 'Descrição'
  end
  object DBEdit3: TDBEdit
    Left = 8
    Top = 108
    Width = 287
    Height = 21
    DataSource = DS_Config_Boleto
    DataField = 'DESCRICAO'
  end
  object lblPosicao: TLabel
    Left = 8
    Top = 136
    Width = 60
    Height = 14
    Caption = 'Posição'
  end
  object DBEdit4: TDBEdit
    Left = 8
    Top = 152
    Width = 50
    Height = 21
    DataSource = DS_Config_Boleto
    DataField = 'POSICAO'
  end
  object lblTamanho: TLabel
    Left = 68
    Top = 136
    Width = 60
    Height = 14
    Caption = 'Tamanho'
  end
  object DBEdit5: TDBEdit
    Left = 68
    Top = 152
    Width = 50
    Height = 21
    DataSource = DS_Config_Boleto
    DataField = 'TAMANHO'
  end
  object DBRadioGroup1: TDBRadioGroup
    Left = 304
    Top = 48
    Width = 108
    Height = 64
    Caption = ' Tipo '
    DataSource = DS_Config_Boleto
    DataField = 'TIPO'
    Items.Strings = (
      'Código Barra'
      'Linha Digitável')
  end
end
