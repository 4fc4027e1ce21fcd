inherited F_eDoc: TF_eDoc
  inherited Panel1: TPanel
    inherited pnlGerenciador: TPanel
      inherited GroupBoxEdoc: TGroupBox
        object lblImpressao: TLabel
          Left = 8
          Top = 150
          Caption = 'Impressão'
        end
        object CheckUtilizaImpressaoEdoc: TCheckBox
          Left = 80
          Top = 148
          Width = 170
          Height = 17
          Caption = 'Utilizar Gerenciador eDoc'
        end
        object ComboBoxImpressoras: TComboBox
          Left = 8
          Top = 170
          Width = 310
          Height = 21
          Style = csDropDownList
          Items = (
            'Impressora Padrão eDoc')
        end
      end
    end
  end
end
